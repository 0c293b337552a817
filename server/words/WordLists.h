#pragma once

#include "storage/StoredLists.h"
#include "words/WordList.h"

#include <filesystem>

namespace server {

// All word lists. Players keep theirs for good, so the database keeps a copy of the files that it was first
// started with, and later builds of those files change nothing. A list is read when it is first needed.
class WordLists {
public:
    struct Found {
        const WordList& list;
        const Word& word;
    };

    WordLists(Database& database, std::filesystem::path folder)
        : database(database), folder(std::move(folder)) {}

    // In the database or, failing that, in the folder.
    bool hasAny();
    // Throws when a file cannot be read, and then keeps none of them.
    void importOnce();

    const WordList* find(std::string_view language, int letters);
    std::optional<Found> findWord(int wordId);
    std::optional<Found> wordOfTheDay(std::string_view language, int day);

private:
    struct Entry {
        StoredLists::Heading heading;
        std::unique_ptr<WordList> list;
    };

    std::vector<StoredLists::Heading> headingsInFolder() const;
    std::filesystem::path fileOf(const StoredLists::Heading& heading) const;
    const WordList& loaded(Entry& entry);

    Database& database;
    std::filesystem::path folder;
    std::vector<Entry> entries;
};

} // namespace server
