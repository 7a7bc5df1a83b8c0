/*
 * Turns one message into an entry of the document's error or warning list, then raises the
 * matching count.
 */
#include "settings/KXAusPageInfo.h"

#include "CQnDocument.h"

#include <memory>

void PostElementMessage(ElementMessage message)
{
    // Stays null without a topic, so such an entry names no dialog to open.
    std::unique_ptr<CAusPageInfo> info;
    if (message.topic)
        info = std::make_unique<KXAusPageInfo>(*message.topic);
    CQnDocument& document = message.element.GetDocument();
    if (message.kind == MessageKind::Error) {
        document.AddError(message.element, kCoolingLoadModuleId, std::move(message.text), message.controlId,
                          std::move(info), message.column, message.row);
        message.counted.IncErrorCount();
    } else {
        // Whatever is not an error is entered as a warning.
        document.AddWarning(message.element, kCoolingLoadModuleId, std::move(message.text), message.controlId,
                            std::move(info), message.column, message.row);
        message.counted.IncWarningCount();
    }
}
