#!/usr/bin/env python3
"""Reads back the calendar file that "kurdop.exe -ics" wrote, with two independent iCalendar
libraries, as a calendar program would import it. Prints one line per check and ends with
"N passed, N failed"; the exit code is the number of failures."""
import datetime
import sys

import dateutil.rrule
import icalendar
import vobject

path = sys.argv[1]
# The people the end-to-end test stored before it asked for the file: the second one's form of
# address has a tab between its words; Hanna, a name outside the register, keeps 15 May and was
# born on 29 February 2000; Zoé has only a birthday, 24 December 2001. Then three with leads: Timi
# (Tímea, 3 May) a week ahead, Zsiga (Zsigmond, 2 May, born on 2 May 1980) two weeks ahead, Fülöp
# (1 May) on the day only.
person = "Kati néni, a szomszéd névnapja (Katalin)"
tabbed = "Feri\ta könyvelésről névnapja (Ferenc)"
leapling = "Hanna születésnapja (2000)"
zoe = "Zoé születésnapja (2001)"
# The leap-day birthday in the years from the file's start (2025): the 28th in common years.
leap_days = ["20250228", "20260228", "20270228", "20280229", "20290228"]
# Each lead's alarms, all at 09:00 of an all-day event: a week before (6 days 15 hours before its
# start), the day before (15 hours before), on the day (9 hours after).
H = datetime.timedelta(hours=1)
D = datetime.timedelta(days=1)
leads = {
    "Timi névnapja (Tímea)": sorted([-(6 * D + 15 * H), -15 * H]),
    "Zsiga névnapja (Zsigmond)": sorted([-(13 * D + 15 * H), -15 * H]),
    "Zsiga születésnapja (1980)": sorted([-(13 * D + 15 * H), -15 * H]),
    "Fülöp névnapja": [9 * H],
}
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
check("icalendar: 365 name days, 25 observances, the people's seven days and three birthdays (400 events)", len(events) == 400, str(len(events)))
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

birthdays = [e for e in events if str(e["SUMMARY"]) in (leapling, zoe)]
check("icalendar: the two birthdays, each with a reminder the day before",
      len(birthdays) == 2 and all([a.decoded("TRIGGER") for a in e.walk("VALARM")] == [datetime.timedelta(hours=-15)]
                                  for e in birthdays), str([str(e["SUMMARY"]) for e in birthdays]))
check("icalendar: Hanna's chosen name day is 15 May",
      [e.decoded("DTSTART").strftime("%m%d") for e in events if str(e["SUMMARY"]) == "Hanna névnapja"] == ["0515"])
for e in birthdays:
    start = e.decoded("DTSTART")
    rule = dateutil.rrule.rrulestr(e["RRULE"].to_ical().decode(), dtstart=datetime.datetime.combine(start, datetime.time()))
    days = [d.strftime("%Y%m%d") for d in rule[:5]]
    want = leap_days if str(e["SUMMARY"]) == leapling else [f"{y}1224" for y in range(2025, 2030)]
    check("icalendar: " + str(e["SUMMARY"]) + " falls on " + ", ".join(want), days == want, str(days))

for summary, want in leads.items():
    found = [e for e in events if str(e["SUMMARY"]) == summary]
    got = [sorted(a.decoded("TRIGGER") for a in e.walk("VALARM")) for e in found]
    check("icalendar: " + summary + ": the alarms of its lead", got == [want], str(got))

vcal = vobject.readOne(data.decode("utf-8"))
vevents = vcal.contents.get("vevent", [])
check("vobject: the same 400 events", len(vevents) == 400, str(len(vevents)))
vmine = [v for v in vevents if v.summary.value == person]
check("vobject: the person's summary with its comma unescaped, and the reminders",
      len(vmine) == 2 and all(hasattr(v, "valarm") for v in vmine))
check("vobject: the reminders ring 15 hours before the all-day event",
      all(v.valarm.trigger.value == datetime.timedelta(hours=-15) for v in vmine))
check("vobject: the tab in a form of address is read back",
      [v.summary.value for v in vevents if "(Ferenc)" in v.summary.value] == [tabbed],
      str([v.summary.value for v in vevents if "(Ferenc)" in v.summary.value]))

vbirthdays = [v for v in vevents if v.summary.value in (leapling, zoe)]
check("vobject: the two birthdays, with their reminders", len(vbirthdays) == 2 and all(hasattr(v, "valarm") for v in vbirthdays))
for v in vbirthdays:
    days = [d.strftime("%Y%m%d") for d in list(v.getrruleset())[:5]]
    want = leap_days if v.summary.value == leapling else [f"{y}1224" for y in range(2025, 2030)]
    check("vobject: " + v.summary.value + " falls on " + ", ".join(want), days == want, str(days))

for summary, want in leads.items():
    found = [v for v in vevents if v.summary.value == summary]
    got = [sorted(a.trigger.value for a in v.contents.get("valarm", [])) for v in found]
    check("vobject: " + summary + ": the alarms of its lead", got == [want], str(got))

failed = results.count(False)
print(f"{len(results) - failed} passed, {failed} failed")
sys.exit(failed)
