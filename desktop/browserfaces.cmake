# The stand-ins for the windows' faces that a page carries, from Debian's fonts-liberation (SIL
# OFL): the faces some window draws (sans serif only in bold), each cut down to the Latin
# scripts, which the game's own texts are in and most players' names too. A character outside
# them is drawn by the faces Qt brings to the page (DejaVu), as any script Liberation lacks is.
set(QUADREL_BROWSER_FACES LiberationSans-Bold LiberationSerif-Regular LiberationSerif-Bold)
# Basic Latin and Latin-1, Latin Extended-A and -B, the combining diacritical marks (accents
# typed as marks of their own), Latin Extended Additional, general punctuation, currency signs,
# the trade mark sign and the Latin ligatures. IPA, the modifier letters and the rarer Latin
# blocks are left to DejaVu: every character kept is carried in each face.
set(QUADREL_BROWSER_FACE_RANGES
    U+0020-007E U+00A0-024F U+0300-036F U+1E00-1EFF U+2000-206F U+20A0-20CF U+2122 U+FB00-FB06
    U+FFFD)

# Writes each face's cut-down copy into the build folder's fonts/ with fontTools' subsetter,
# which keeps the hinting, kerning and names as they are (FontForge's own table, a date, goes),
# and sets VARIABLE to their paths.
function(quadrel_browser_faces variable)
    find_program(PYFTSUBSET pyftsubset REQUIRED)
    list(JOIN QUADREL_BROWSER_FACE_RANGES "," unicodes)
    set(faces)
    foreach(face IN LISTS QUADREL_BROWSER_FACES)
        set(source /usr/share/fonts/truetype/liberation/${face}.ttf)
        set(cut ${CMAKE_CURRENT_BINARY_DIR}/fonts/${face}.ttf)
        add_custom_command(OUTPUT ${cut}
            COMMAND ${PYFTSUBSET} ${source} --unicodes=${unicodes} --drop-tables+=FFTM
                    --output-file=${cut}
            DEPENDS ${source} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            COMMENT "Cutting ${face} down to the Latin scripts"
            VERBATIM)
        list(APPEND faces ${cut})
    endforeach()
    set(${variable} ${faces} PARENT_SCOPE)
endfunction()
