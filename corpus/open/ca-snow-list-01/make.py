#!/usr/bin/python3
# North Star Snow Co., Edmonton: visits exported from the field-service app ("Export visits to CSV").
import csv

ROUTES = {
 "A": ("Route A - Terwillegar (14 driveways)", "Residential route A", "Terwillegar Towne, Edmonton"),
 "B": ("Route B - Windermere (12 driveways)", "Residential route B", "Windermere, Edmonton"),
 "C": ("Route C - Summerside (16 driveways)", "Residential route C", "Summerside, Edmonton"),
 "D": ("Route D - 99 St strip malls (5 lots)", "Commercial lots", "9910-9990 34 Ave NW, Edmonton"),
 "E": ("Route E - Callingwood (new contracts, 9 driveways)", "Residential route E", "Callingwood, Edmonton"),
}
CREW = {"A": "Jordan Lee, Kyle Sand, Harpreet Gill", "B": "Mason Chartrand, Ty Cardinal, Owen Baptiste",
        "C": "Brett Kowalchuk, Leo Dumont, Sam Yellowbird", "D": "Nico Romero, Avery Hunt, Dylan Petruk"}
RES = ("7:00 AM", "3:00 PM")
COM = ("5:00 AM", "11:00 AM")
rows = []
def visit(date, r, who, status, notes="", times=None):
    title, client, prop = ROUTES[r]
    st, et = times or (COM if r == "D" else RES)
    rows.append([date, st, et, title, client, prop, who, status, notes])
def timeoff(date, who, what):
    rows.append([date, "12:00 AM", "11:59 PM", f"TIME OFF: {what}", "", "", who, "Time off", ""])

# Mon 12/29
visit("12/29/2025", "A", "Jordan Lee, Kyle Sand", "Completed")
visit("12/29/2025", "B", CREW["B"], "Completed")
visit("12/29/2025", "C", CREW["C"], "Completed")
visit("12/29/2025", "D", CREW["D"], "Completed")
for d in ("12/29/2025", "12/30/2025", "12/31/2025", "01/02/2026"):
    timeoff(d, "Harpreet Gill", "vacation (back Jan 3)")
# Tue 12/30
visit("12/30/2025", "A", "Jordan Lee, Kyle Sand", "Completed")
visit("12/30/2025", "B", "Mason Chartrand, Ty Cardinal, Owen Baptiste, Kyle Sand", "Completed")
visit("12/30/2025", "C", CREW["C"], "Completed")
timeoff("12/30/2025", "Sam Yellowbird", "sick")
visit("12/30/2025", "D", CREW["D"], "Completed")
# Wed 12/31
visit("12/31/2025", "A", CREW["A"], "Scheduled", "short crew? check Harpreet")
visit("12/31/2025", "B", CREW["B"], "Scheduled")
visit("12/31/2025", "C", CREW["C"], "Scheduled", "done by 2 - New Year's Eve")
visit("12/31/2025", "D", CREW["D"], "Scheduled")
# Thu 01/01 - New Year's Day
rows.append(["01/01/2026", "12:00 AM", "11:59 PM", "STAT HOLIDAY - New Year's Day (commercial on call)", "", "", "", "Reminder", ""])
visit("01/01/2026", "D", "Nico Romero, Avery Hunt", "Scheduled", "only if 5cm+ overnight - stat pay")
# Fri 01/02
visit("01/02/2026", "A", "Jordan Lee, Kyle Sand", "Scheduled")
visit("01/02/2026", "B", CREW["B"], "Scheduled")
visit("01/02/2026", "C", "Brett Kowalchuk, Sam Yellowbird", "Scheduled")
visit("01/02/2026", "D", CREW["D"], "Scheduled")
visit("01/02/2026", "E", "", "Unscheduled", "first visit - assign a crew")
# Sat 01/03
visit("01/03/2026", "A", CREW["A"], "Scheduled")
visit("01/03/2026", "B", "Mason Chartrand, Ty Cardinal", "Scheduled")
visit("01/03/2026", "C", CREW["C"], "Scheduled")
visit("01/03/2026", "D", "Nico Romero, Avery Hunt, Dylan Petruk, Brett Kowalchuk", "Scheduled", "Brett on loader")
visit("01/03/2026", "E", "Dylan Petruk", "Scheduled", "after D lots", ("11:30 AM", "3:30 PM"))

with open("visits_export_2025-12-29_to_2026-01-03.csv", "w", newline="", encoding="utf-8") as fh:
    w = csv.writer(fh, lineterminator="\n")
    w.writerow(["Visit date", "Start time", "End time", "Visit title", "Client name", "Property", "Assigned to", "Status", "Notes"])
    w.writerows(rows)
