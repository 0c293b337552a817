set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Programs look for assets/ and words/ beside themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -fno-semantic-interposition)

if(DRUBO7_FLAVOUR STREQUAL "release")
    # g++ 12 sees overlapping copies in plain string concatenation.
    add_compile_options(-O2 $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
elseif(DRUBO7_FLAVOUR STREQUAL "sanitize")
    add_compile_options(-Og -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow
                        -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(DRUBO7_FLAVOUR STREQUAL "fuzz")
    add_compile_options(-O1 -gline-tables-only -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
else()
    message(FATAL_ERROR "Unknown DRUBO7_FLAVOUR: ${DRUBO7_FLAVOUR}")
endif()
