#pragma once

#include "Widgets/PopupWindow.h"

// A popup with a scrolling list of words, each with a button that asks for its definition. It removes itself
// at a tap beside the list.
class WordListPanel : public PopupWindow {
public:
    struct Row {
        int wordId = 0;
        std::string word;
        std::optional<int> seconds; // The time that it took to find.
    };
    using RowCallback = std::function<void(const Row&)>;

    WordListPanel(const std::string& title, const std::vector<Row>& rows, RowCallback onDefinitionAsked,
                  Callback onClosed = {});

private:
    void fillRow(engine::Node& line, const Row& row);

    RowCallback onDefinitionAsked;
};
