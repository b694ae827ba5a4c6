/*
 * Until release(), every block measures as an empty rectangle; release switches to the plain text
 * layout's measures once and asks for a fresh layout.
 */
#include "toolkit/qt/deferred_text_layout.h"

#include <QTextBlock>

namespace tcm::toolkit {

DeferredTextLayout::DeferredTextLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

QRectF DeferredTextLayout::blockBoundingRect(const QTextBlock& block) const
{
    return released_ ? QPlainTextDocumentLayout::blockBoundingRect(block) : QRectF();
}

void DeferredTextLayout::release()
{
    if (released_)
        return;
    released_ = true;
    requestUpdate();
}

}  // namespace tcm::toolkit
