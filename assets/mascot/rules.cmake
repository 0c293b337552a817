# Drubbie's sheets and portrait, and the letters that trail a swipe.

file(GLOB mascot_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/mascot/*.py ${CMAKE_CURRENT_LIST_DIR}/*.svg)

# Renders PICTURE, a path below the assets. Further arguments name the files that are written with it.
function(render_mascot_picture picture)
    list(TRANSFORM ARGV PREPEND ${assets}/ OUTPUT_VARIABLE outputs)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/mascot/render.py ${assets}/${picture}
            --converter ${RSVG_CONVERT}
        DEPENDS ${mascot_sources}
        COMMENT "Drawing ${picture}"
        VERBATIM)
    set(made ${made} ${outputs} PARENT_SCOPE)
endfunction()

foreach(sheet blinkeye headup_ears looksup looksup_ears smiling_ears
        moonwalk_animation move_animation tostand_animation knock_animation playtheape_animation fart_animation)
    render_mascot_picture(HomeScreen/${sheet}.png HomeScreen/${sheet}.plist)
endforeach()

render_mascot_picture(Settings/drubbie_portrait.png)

foreach(number RANGE 1 26)
    if(number LESS 10)
        string(PREPEND number 0)
    endif()
    render_mascot_picture(GameScreen/${number}.png)
endforeach()
