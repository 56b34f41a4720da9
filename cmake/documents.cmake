# The target "help_files": the manual and the two documents of the "?" menu, beside the executable.
set(folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

set(manuals ${PROJECT_SOURCE_DIR}/docs/manual.de.md ${PROJECT_SOURCE_DIR}/docs/manual.en.md)
add_custom_command(OUTPUT ${folder}/TQB.HLP
    COMMAND ${CMAKE_COMMAND} -E cat ${manuals} > ${folder}/TQB.HLP
    DEPENDS ${manuals})

function(add_document name source)
    add_custom_command(OUTPUT ${folder}/${name}
        COMMAND markdown-to-rtf ${PROJECT_SOURCE_DIR}/${source} ${folder}/${name}
        DEPENDS markdown-to-rtf ${PROJECT_SOURCE_DIR}/${source}
        VERBATIM)
endfunction()
add_document(TQB.doc README.md)
add_document(TQB_H.doc docs/evaluation.md)

add_custom_target(help_files ALL DEPENDS ${folder}/TQB.HLP ${folder}/TQB.doc ${folder}/TQB_H.doc)
