#pragma once

#include "toolkit/native/text_box.h"
#include "toolkit/qt/control_tree.h"

#include <QPlainTextEdit>

#include <string>

namespace tcm::toolkit {

class DeferredTextLayout;
class TMemo;

// A text box on Qt: a plain text editor that owns its memo and holds the
// text the user edits. Pasted lines are broken as pastedParagraphBreaks
// says, Tab only moves the focus, only whole lines show, a selection shows
// only while the box has the focus, and nothing is dragged in or out.
class MemoWidget : public QPlainTextEdit, public ControlWidget, public native::TextBox {
    Q_OBJECT

public:
    MemoWidget(TMemo& memo, QWidget* parent);
    ~MemoWidget() override;

    TControl& control() override;
    void setText(const std::string& utf8) override;
    bool edited() const override;
    std::u16string editedText() const override;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void hideUnfocusedSelection();

    TMemo& memo_;
    DeferredTextLayout* layout_;  // owned by the document
    int setRevision_ = -1;  // the document's revision when its text was last set
};

}  // namespace tcm::toolkit
