#pragma once
// Small helpers of the country pages: a field of the country record set through the document
// (one undoable edit, merged with the next change of the same field), and the conversions of
// record values for widgets.

#include <QDate>
#include <QSignalBlocker>
#include <string_view>
#include <utility>

#include "editing/document.h"
#include "editing/fieldchange.h"
#include "world/country.h"
#include "world/views/countrypage.h"
#include "world/world.h"

namespace kadrex {

// The country's member `Member` set to `value` as the edit `text`; nothing when it holds it.
template <auto Member, class Value>
bool StoreCountryField(const SCountryPageContext& context, std::string_view text, Value value) {
    using Field = SMemberField<Member>;
    return context.document->Push(
        ChangeField<Field>(text, context.country, typename Field::Value(std::move(value))));
}

// The country's member `Member` changed by `change` (called on a copy of its value).
template <auto Member, class Change>
bool ChangeCountryField(const SCountryPageContext& context, std::string_view text,
                        Change&& change) {
    auto value = context.World().Country(context.country).*Member;
    change(value);
    return StoreCountryField<Member>(context, text, std::move(value));
}

// Day numbers are Julian day numbers, as QDate counts them.
inline QDate DateOfDay(uint32_t day) {
    return QDate::fromJulianDay(static_cast<qint64>(day));
}
inline uint32_t DayOfDate(const QDate& date) {
    return static_cast<uint32_t>(date.toJulianDay());
}

// Sets a widget's value without it telling anybody (a page being filled).
template <class Widget, class Set>
void SetQuietly(Widget* widget, Set&& set) {
    const QSignalBlocker blocker(widget);
    set(widget);
}

}  // namespace kadrex
