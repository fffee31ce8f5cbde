# The rating core must build without Qt, and the subsystems lean only on
# the ones below them: any Qt or window header included under a Qt-free
# folder, or an include of a subsystem beside or above the including one,
# fails the build (and the test run). tools/check-qt-free.sh holds the
# table of layers.
set(TW_QT_FREE_SCRIPT ${CMAKE_SOURCE_DIR}/tools/check-qt-free.sh)
add_custom_target(check_qt_free ALL
  COMMAND bash ${TW_QT_FREE_SCRIPT} ${CMAKE_SOURCE_DIR}
  COMMENT "Checking that the Qt-free folders include no Qt header and that no subsystem includes one above it"
  VERBATIM)
add_test(NAME qt_free_folders COMMAND bash ${TW_QT_FREE_SCRIPT} ${CMAKE_SOURCE_DIR})
