/*
 * Builds the whole list in the constructor, one row for each word, in the order given. A row holds
 * the word, a divider, the time if there is one, and a button that passes the row to the
 * call-back.
 */
#include "Widgets/WordListPanel.h"

#include "controls/ScrollView.h"

using namespace engine;

WordListPanel::WordListPanel(const std::string& title, const std::vector<Row>& rows,
                             RowCallback onDefinitionAsked, Callback onClosed)
    : PopupWindow("panel_GuessedWords.png", removing(this, std::move(onClosed))),
      onDefinitionAsked(std::move(onDefinitionAsked)) {
    const Rect area = getPopupRect();
    addLabel(*this, title, {Font::BlackItalic, 40, palette::cream}, {at(0.06f, 0.95f), anchor::left});
    addRule("divider.png", 0.9f, 0.9f, 4);
    auto* list =
        addNode<ListView>(*this, {at(0, 0), anchor::bottomLeft}, Size{area.width, 0.9f * area.height});
    for (const Row& row : rows) {
        fillRow(*list->addRow<Node>(Size{area.width, 0.06f * area.height}), row);
    }
}

void WordListPanel::fillRow(Node& line, const Row& row) {
    constexpr Lettering lettering{Font::Regular, 40, palette::cream};
    const Size size = line.getSize();
    Label* word = addLabel(line, row.word, lettering, {size.at(0.06f, 0.5f), anchor::left});
    // The word ends at 0.66 of the width at the latest, which leaves room for the time that ends
    // at 0.86.
    word->setMaxWidth(0.6f * size.width);
    const float gapStart = word->getBoundingBox().right();
    float gapEnd = 0.86f * size.width;
    if (row.seconds) {
        const std::string seconds = std::to_string(*row.seconds) + '"';
        gapEnd =
            addLabel(line, seconds, lettering, {size.at(0.86f, 0.5f), anchor::right})->getBoundingBox().x;
    }
    // The divider fills what the labels leave, so both must be laid out and measured first.
    // Without a time it runs on to 0.86.
    addPicture(line, "divider.png", {{gapStart, 0.15f * size.height}, anchor::left}, {gapEnd - gapStart, 4});
    // The row is captured by copy, since the caller's list may be gone by the time of a tap.
    addButton(line, "btn_dictionary.png", size.at(0.92f, 0.5f), [this, row] {
        onDefinitionAsked(row);
    })->setScale(0.25f);
}
