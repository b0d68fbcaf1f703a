# One test per stretch of consecutive shipped classic-mode levels (goal SaveAnimal 3 or Collection 4):
# the autoplayer plays the stretch twice at one seed through the game itself, and each level must end
# won or lost without an error line, the same way both times. Stretches run in parallel under ctest -j.
file(GLOB autoplay_level_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/Resources/LevelData/Level_*.json")
set(autoplay_classic "")
foreach(file ${autoplay_level_files})
    file(READ "${file}" text)
    string(JSON target GET "${text}" m_level m_targetType)
    if(target EQUAL 3 OR target EQUAL 4)
        string(JSON name GET "${text}" m_level m_levelName)
        list(APPEND autoplay_classic ${name})
    endif()
endforeach()
list(SORT autoplay_classic COMPARE NATURAL)

set(first "")
set(previous "")
foreach(level ${autoplay_classic} END)
    set(stretch_ends FALSE)
    if(NOT first STREQUAL "")
        math(EXPR next "${previous} + 1")
        if(level STREQUAL "END" OR NOT level EQUAL next)
            set(stretch_ends TRUE)
        endif()
    endif()
    if(stretch_ends)
        add_test(NAME autoplay_classic_${first}-${previous}
                 COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:kelvo-bubble> -DFIRST=${first} -DLAST=${previous}
                         -P ${CMAKE_CURRENT_LIST_DIR}/AutoplayLevels.cmake
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_tests_properties(autoplay_classic_${first}-${previous} PROPERTIES LABELS scenes TIMEOUT 1500)
        set(first "")
    endif()
    if(first STREQUAL "")
        set(first ${level})
    endif()
    set(previous ${level})
endforeach()
