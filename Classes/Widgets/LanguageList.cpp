/*
 * Divides the panel into equal rows from the top down, one button for each language, and reports
 * the code of the tapped one.
 */
#include "Widgets/LanguageList.h"

#include "Core/Languages.h"

using namespace engine;

LanguageList::LanguageList(const std::string& current,
                           const std::function<void(const std::string& code)>& onChosen, Callback onClose)
    : PopupWindow("panel_GuessedWords.png", std::move(onClose)) {
    // Eight languages give 0.125, which a float holds exactly, so the last row's bottom is exactly
    // 0 and gets no rule below it. Another number of languages could leave a tiny remainder there.
    constexpr float rowHeight = 1.0f / allPrefixes.size();
    const Size rowSize{getPopupRect().width, rowHeight * getPopupRect().height};
    float bottom = 1;
    for (const Prefixes language : allPrefixes) {
        bottom -= rowHeight;
        auto* row = addNode<Button>(*this, {at(0, bottom), anchor::bottomLeft}, rowSize,
                                    [onChosen, language] { onChosen(languageCode(language)); });
        addLabel(*row, languageName(language), {Font::BlackItalic, 60, palette::cream},
                 {rowSize.at(0.1f, 0.5f), anchor::left});
        if (language == convertLanguageToPrefix(current)) {
            addPicture(*row, "mark.png", rowSize.at(0.9f, 0.5f));
        }
        if (bottom > 0) {
            addRule("background.png", bottom, 1, 3);
        }
    }
}
