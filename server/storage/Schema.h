#pragma once

#include "storage/Database.h"

#include <ctime>

namespace server {

// Makes the tables in an empty database. Throws for a database of another program or version.
void setUpSchema(Database& database, std::time_t now);

} // namespace server
