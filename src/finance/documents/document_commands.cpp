/*
 * Opens or deletes the document behind a list row, after the same check of rights. The row's
 * `types` leads to the kind's access entry, which names the right needed and the entry window, and
 * `bh` identifies the document. Deleting then asks the operator and removes the document in a unit
 * of work on the shared connection.
 */
#include "finance/documents/document_commands.h"

#include "books/document.h"
#include "finance/documents/document_kinds.h"
#include "platform/ui/messages.h"
#include "platform/ui/window_registry.h"

namespace ledgerbox {
namespace {

// The tests stop at the first that fails. A row without an access entry therefore brings up no
// refusal, and a missing modify right is reported without testing the kind's own right.
std::optional<DocumentAccess> granted_access(Row document, const CommandTerms& terms) {
    const auto access = access_to(document.text("types"));
    const bool granted =
        access &&
        (!terms.needs_modify_right || require_right(Right::document_modify_right, terms.refusal_title)) &&
        require_right(access->right, terms.refusal_title, terms.refusal);
    return granted ? access : std::nullopt;
}

// Sales and purchases are named first; of the remaining kinds, those with lines are called returns
// and the others simply documents.
QString noun_for(const QString& types) {
    if (types == books::sale) return "销售单";
    if (types == books::purchase) return "进货单";
    return books::kind(types).has_lines() ? "退货单" : "单据";
}

}  // namespace

void modify_document(Row document, const CommandTerms& terms) {
    if (const auto access = granted_access(document, terms))
        open_window(access->modify_window, document.text("bh"));
}

bool delete_document(Row document, const CommandTerms& terms) {
    // Rights come before the question, so nobody confirms a deletion that is then refused.
    if (!granted_access(document, terms)) return false;
    const QString bh = document.text("bh");
    const QString question = "您确定要删除" + noun_for(document.text("types")) + " " + bh + " ？";
    if (!ask(terms.question_title, question, Icon::Exclamation)) return false;
    try {
        UnitOfWork unit(SQLCA);
        books::remove(SQLCA, bh);
        // Reached only when remove() has not thrown; a failure skips the commit and goes to a
        // handler.
        unit.commit();
        return true;
    } catch (const books::DocumentGone& gone) {
        // Deleted meanwhile, from another window or another copy of the program: what was wanted is done.
        message_box("提示", gone.text(), Icon::Exclamation);
        return true;
    } catch (const Failure& failure) {
        message_box({.title = "错误信息", .text = "删除失败!", .icon = Icon::Stop, .detail = failure.text()});
        return false;
    }
}

}  // namespace ledgerbox
