# Screen logic of the core: figures, texts, refusals and colour rules the desktop screens show.
vantori_core_test(test_screen_logic ${CMAKE_CURRENT_LIST_DIR}/test_screen_logic.cpp)
