# `cmake --install build --prefix DIR` gives a program that runs from DIR, wherever that is moved.

set(own_libraries ${CMAKE_INSTALL_LIBDIR}/ledgerbox)
file(RELATIVE_PATH from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/ledgerbox)
set_target_properties(ledgerbox PROPERTIES INSTALL_RPATH $ORIGIN/${from_program})

install(TARGETS ledgerbox)
install(TARGETS platform ui books finance system temp entry report xls xls_writer
    LIBRARY DESTINATION ${own_libraries})
install(FILES src/platform/ui/icons/ledgerbox.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES docs/guide.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ledgerbox)

# The desktop entry names the program by its full path, which is known only when installing.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ledgerbox\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/ledgerbox.desktop\" \"${PROJECT_BINARY_DIR}/ledgerbox.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/ledgerbox.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
