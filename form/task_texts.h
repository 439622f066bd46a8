#pragma once

#include "runtime/text.h"

// The texts of the two locked text boxes, line by line.
namespace vornalit {

inline constexpr Text kTaskStatement = translatable(
    "TaskStatement",
    // TRANSLATORS: the task statement, in a read-only box that scrolls. Keep its line breaks, its
    // list and the list's letters (а) to г), as your alphabet begins), and the program's name as
    // you wrote it.
    "Всеки алгоритъм за изчисление работи с данни от определен числов интервал -  т.е. допустимите "
    "входни данни са в предварително определени граници. На езика на Информатиката се говори за "
    "множество от допустими стойности на съответния тип данни.\n"
    "Да се реализира проект, представящ междупредметни връзки между Математика и Информатика.\n"
    "Тема на проекта: Ворналит.\n"
    "В реализирания проект чрез радиобутони се избира числов интервал:\n"
    "а) под определена граница;\n"
    "б) над определена граница;\n"
    "в) в затворения числов интервал между долна и горна граници;\n"
    "г) в отворения числов интервал под долната и над горната граници.\n"
    "Потребителят може да въвежда долна и горна граница на допустимите стойности (естествени числа).\n"
    "Автоматично се генерират псевдослучайни числа, чийто стойности са в избрания числов интервал.\n");

inline constexpr Text kQuotation = translatable(
    "Quotation",
    // TRANSLATORS: never shown: a quotation in a hidden box of the window. Keep its line breaks.
    "Неприятното в това да си първият, направил нещо по \n"
    "правилния начин, е, че никой не оценява колко трудно е \n"
    "било. \n");

}  // namespace vornalit
