/*
 * Joins the fixed version prefix with the proper-cased "month day. (" part and the proper-cased
 * weekday, closed by ")".
 */
#include "namedays/BalloonTitle.h"

#include "Version.h"
#include "base/TextCase.h"

namespace kurdop::namedays {

std::string BalloonTitle(const DateTime& date, std::string_view monthName, std::string_view weekdayName) {
    return "Kurdop " KURDOP_VERSION_SHORT " - " + ProperCase(std::string(monthName) + " " + std::to_string(date.day) + ". (") +
           ProperCase(weekdayName) + ")";
}

}  // namespace kurdop::namedays
