#pragma once

#include "storage/Database.h"

#include <vector>

namespace server {

// The word lists that the database was first started with, each as the text of its file.
class StoredLists {
public:
    struct Heading {
        std::string language;
        int letters = 0;
        int firstId = 0;
        int lastId = 0;
    };

    explicit StoredLists(Database& database) : database(database) {}

    std::vector<Heading> headings();
    std::string lines(const Heading& heading);
    void add(const Heading& heading, std::string_view lines);

private:
    Database& database;
};

} // namespace server
