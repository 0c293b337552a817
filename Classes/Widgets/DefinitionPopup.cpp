/*
 * Cuts and wraps the server's definition, then sets it under the word and a rule, shrinking what
 * would not fit.
 */
#include "Widgets/DefinitionPopup.h"

#include "Core/Singleton.h"
#include "Widgets/TextWrapping.h"
#include "services/Log.h"

#include <algorithm>

using namespace engine;

DefinitionPopup::DefinitionPopup(const std::string& word, const std::string& definition, Callback onClosed)
    : PopupWindow("definition_popup.png", removing(this, std::move(onClosed))) {
    logDebug("drubo7: original definion:\n{}", definition);
    // A Russian letter takes two bytes.
    const std::size_t lineWidth = Singleton::getInstance().getLanguagesPrefix() == "ru" ? 80 : 40;
    const std::string lines = wrapText(cutDefinition(definition), lineWidth);
    logDebug("drubo7: changed definition:\n{}", lines);

    const float room = 0.9f * getPopupRect().width;
    addLabel(*this, word, {Font::BlackItalic, 50, palette::purple}, at(0.5f, 0.9f))->setMaxWidth(room);
    addRule("purple_pixel.png", 0.8f, 0.9f, 3);
    Label* body = addLabel(*this, lines, {Font::Italic, 40, palette::purple}, {at(0.5f, 0.75f), anchor::top});
    body->setMaxWidth(room);
    // The text hangs from 0.75 of the panel's height and may fill 0.7 of it, which leaves 0.05
    // free at the foot. On a panel 1000 high, a text 1400 high is scaled to 0.5; a short one keeps
    // its size.
    body->setScale(std::min(1.0f, 0.7f * getPopupRect().height / body->getSize().height));
}
