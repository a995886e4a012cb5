#!/usr/bin/env python3
"""Reads back the calendar file that "kurdop.exe -ics" wrote, with two independent iCalendar
libraries, as a calendar program would import it. Prints one line per check and ends with
"N passed, N failed"; the exit code is the number of failures."""
import datetime
import sys

import icalendar
import vobject

path = sys.argv[1]
# The people the end-to-end test stored before it asked for the file: the second one's form of
# address has a tab between its words.
person = "Kati néni, a szomszéd névnapja (Katalin)"
tabbed = "Feri\ta könyvelésről névnapja (Ferenc)"
results = []


def check(name, holds, detail=""):
    results.append(holds)
    print(("ok   " if holds else "FAIL ") + name + ("" if holds or not detail else ": " + detail))


with open(path, "rb") as f:
    data = f.read()

check("every line ends in CR LF and is at most 75 octets",
      all(len(line) <= 75 for line in data.split(b"\r\n")) and b"\n" not in data.replace(b"\r\n", b""))

cal = icalendar.Calendar.from_ical(data)
events = [c for c in cal.walk("VEVENT")]
check("icalendar: 365 name days, 25 observances and the people's three days (393 events)", len(events) == 393, str(len(events)))
check("icalendar: each event has a start date, a summary, a UID and a yearly rule",
      all(e.get("DTSTART") and e.get("SUMMARY") and e.get("UID") and e.get("RRULE") for e in events))
check("icalendar: the UIDs are all different", len({str(e["UID"]) for e in events}) == len(events))
mine = [e for e in events if str(e["SUMMARY"]) == person]
check("icalendar: the person's two days, each with a reminder the day before",
      len(mine) == 2 and all(any(a.get("TRIGGER") for a in e.walk("VALARM")) for e in mine),
      str([str(e["SUMMARY"]) for e in mine]))
check("icalendar: their days are 30 April and 25 November",
      sorted(e.decoded("DTSTART").strftime("%m%d") for e in mine) == ["0430", "1125"])
triggers = [a.decoded("TRIGGER") for e in mine for a in e.walk("VALARM")]
check("icalendar: each reminder rings at 09:00 the day before (15 hours before the all-day event)",
      triggers == [datetime.timedelta(hours=-15)] * 2, str(triggers))
check("icalendar: the tab in a form of address is read back",
      [str(e["SUMMARY"]) for e in events if "(Ferenc)" in str(e["SUMMARY"])] == [tabbed],
      str([str(e["SUMMARY"]) for e in events if "(Ferenc)" in str(e["SUMMARY"])]))
january3 = [str(e["SUMMARY"]) for e in events if e.decoded("DTSTART").strftime("%m%d") == "0103"]
check("icalendar: 3 January shows Genovéva and Benjámin", any("Genovéva" in s and "Benjámin" in s for s in january3),
      str(january3))

vcal = vobject.readOne(data.decode("utf-8"))
vevents = vcal.contents.get("vevent", [])
check("vobject: the same 393 events", len(vevents) == 393, str(len(vevents)))
vmine = [v for v in vevents if v.summary.value == person]
check("vobject: the person's summary with its comma unescaped, and the reminders",
      len(vmine) == 2 and all(hasattr(v, "valarm") for v in vmine))
check("vobject: the reminders ring 15 hours before the all-day event",
      all(v.valarm.trigger.value == datetime.timedelta(hours=-15) for v in vmine))
check("vobject: the tab in a form of address is read back",
      [v.summary.value for v in vevents if "(Ferenc)" in v.summary.value] == [tabbed],
      str([v.summary.value for v in vevents if "(Ferenc)" in v.summary.value]))

failed = results.count(False)
print(f"{len(results) - failed} passed, {failed} failed")
sys.exit(failed)
