#pragma once

#include <QPlainTextDocumentLayout>

namespace tcm::toolkit {

// The layout of a text box's document, laying out nothing until the box is
// first shown. Setting a box's text asks where the insertion point is, which
// lays out the first paragraph and so opens the fonts its characters need
// (for the Chinese article, the CJK font); a box on a view not yet shown
// needs neither. Until release() every paragraph measures as empty, which
// also keeps the box's scroll position at the top.
class DeferredTextLayout : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    explicit DeferredTextLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Lays out on demand from now on, as a plain text layout does.
    void release();
    bool released() const { return released_; }

private:
    bool released_ = false;
};

}  // namespace tcm::toolkit
