# Writes the page with the size of the game's WebAssembly, the length of the loading bar, which
# counts the file's bytes as they arrive: a server's Content-Length gives the size only where it
# does not compress.
# Usage: cmake -Dwasm=quadrel.wasm -Dtemplate=index.html.in -Dpage=index.html -P wasm-size.cmake
file(SIZE ${wasm} QUADREL_WASM_BYTES)
configure_file(${template} ${page} @ONLY)
