# Screen logic computed without widgets: figures, texts, refusals and colour rules the screens show.
target_sources(vantori_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/candidate_profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/subject_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/home_figures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_views.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_rules.cpp
)
