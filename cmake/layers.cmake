# add_layer(<folder> <library>...) makes a library of all sources in a folder of src/.
#
# A layer's include path holds a link to its own folder and nothing else, so "store/project.h"
# is found only by those who link the store: an include that reaches up does not compile.
function(add_layer folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    set(includes ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${folder} SYMBOLIC)

    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC ${includes})
    target_link_libraries(${folder} PUBLIC ${ARGN})
    set_target_properties(${folder} PROPERTIES AUTORCC ON)
endfunction()
