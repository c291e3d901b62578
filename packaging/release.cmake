# The version and the release date are those of the newest entry of
# debian/changelog, so the package, the AppStream release and the manual page
# say the same. Included before project(), which takes the version.
set(BITOPLAV_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BITOPLAV_CHANGELOG})
file(STRINGS ${BITOPLAV_CHANGELOG} bitoplav_head ENCODING UTF-8 REGEX "^bitoplav \\(" LIMIT_COUNT 1)
file(STRINGS ${BITOPLAV_CHANGELOG} bitoplav_trailer ENCODING UTF-8 REGEX "^ -- " LIMIT_COUNT 1)
if(NOT bitoplav_head MATCHES "^bitoplav \\(([0-9.]+)\\)")
  message(FATAL_ERROR "debian/changelog: no version in its first line \"${bitoplav_head}\"")
endif()
set(BITOPLAV_RELEASE_VERSION ${CMAKE_MATCH_1})
# The trailer's date is RFC 5322's: " -- Name <address>  Sat, 26 Dec 2026 06:43:26 +0000".
if(NOT bitoplav_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: no date in its first trailer \"${bitoplav_trailer}\"")
endif()
set(bitoplav_day ${CMAKE_MATCH_1})
set(bitoplav_month_name ${CMAKE_MATCH_2})
set(bitoplav_year ${CMAKE_MATCH_3})
set(bitoplav_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND bitoplav_months ${bitoplav_month_name} bitoplav_month)
if(bitoplav_month LESS 0)
  message(FATAL_ERROR "debian/changelog: no month called ${bitoplav_month_name}")
endif()
math(EXPR bitoplav_month "${bitoplav_month} + 1")
# YYYY-MM-DD, as AppStream and the manual page write a date.
string(REGEX REPLACE "^([0-9])$" "0\\1" bitoplav_month ${bitoplav_month})
string(REGEX REPLACE "^([0-9])$" "0\\1" bitoplav_day ${bitoplav_day})
set(BITOPLAV_RELEASE_DATE ${bitoplav_year}-${bitoplav_month}-${bitoplav_day})
