# Sets VARIABLE to the C++ sources that lie directly in the given folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The target make-NAME provides <build>/NAME: made by the rules in SOURCE, or a link to a READY_MADE folder.
function(add_data_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;READY_MADE" "")
    if(arg_READY_MADE)
        file(CREATE_LINK ${arg_READY_MADE} ${PROJECT_BINARY_DIR}/${name} SYMBOLIC)
        add_custom_target(make-${name})
    else()
        add_subdirectory(${arg_SOURCE} rules/${name})
    endif()
    add_dependencies(game make-${name})
endfunction()
