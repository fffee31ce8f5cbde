# The rating core must build without Qt: any Qt header included under a
# Qt-free folder fails the build (and the test run).
set(TW_QT_FREE_SCRIPT ${CMAKE_SOURCE_DIR}/tools/check-qt-free.sh)
add_custom_target(check_qt_free ALL
  COMMAND bash ${TW_QT_FREE_SCRIPT} ${CMAKE_SOURCE_DIR}
  COMMENT "Checking that the Qt-free folders include no Qt header"
  VERBATIM)
add_test(NAME qt_free_folders COMMAND bash ${TW_QT_FREE_SCRIPT} ${CMAKE_SOURCE_DIR})
