#!/usr/bin/python3
# Top End Cool Air, Darwin: the shared "Techs" calendar exported from Outlook (File > Export > CSV).
import csv

H = ["Subject", "Start Date", "Start Time", "End Date", "End Time", "All day event", "Reminder on/off", "Reminder Date",
     "Reminder Time", "Meeting Organizer", "Required Attendees", "Optional Attendees", "Meeting Resources",
     "Billing Information", "Categories", "Description", "Location", "Mileage", "Priority", "Private", "Sensitivity",
     "Show time as"]
ORG = "Top End Cool Air - Office"
def ev(subject, sd, st, ed, et, allday, attendees, cat, desc, loc, show="2"):
    return [subject, sd, st, ed, et, "True" if allday else "False", "False", "", "", ORG, attendees, "", "",
            "", cat, desc, loc, "", "Normal", "False", "Normal", show]
rows = [
 ev("PUBLIC HOLIDAY - May Day", "4/05/2026", "12:00:00 AM", "5/05/2026", "12:00:00 AM", True, "", "Holiday", "Office closed", "", "3"),
 ev("Casuarina Square - chiller PM", "5/05/2026", "7:00:00 AM", "5/05/2026", "3:30:00 PM", False, "Ryan Cole;Deb Ng", "Service", "Quarterly PM chillers 1-3. Sign in at centre mgmt.", "Casuarina Square, 247 Trower Rd, Casuarina"),
 ev("RDH - AHU 4 fault", "5/05/2026", "7:00:00 AM", "5/05/2026", "12:00:00 PM", False, "Jimmy Harris", "Service", "Job 26-1187", "Royal Darwin Hospital, 105 Rocklands Dr, Tiwi"),
 ev("Darwin Waterfront - VRF service", "5/05/2026", "12:30:00 PM", "5/05/2026", "3:30:00 PM", False, "Jimmy Harris", "Service", "after RDH", "Darwin Waterfront, 7 Kitchener Dr"),
 ev("Palmerston - split system install x4", "5/05/2026", "7:30:00 AM", "5/05/2026", "3:30:00 PM", False, "Sunil Rao;Liam McAllister", "Install", "New build, 4 x 7kW", "12 Emery Ave, Palmerston"),
 ev("Kate - A/L", "5/05/2026", "12:00:00 AM", "7/05/2026", "12:00:00 AM", True, "Kate O'Brien", "Leave", "", "", "3"),
 ev("Ute 3 - service (Ford Winnellie)", "5/05/2026", "12:00:00 AM", "6/05/2026", "12:00:00 AM", True, "", "Vehicle", "Macca to use Ute 5", "", "1"),
 ev("Casuarina Square - chiller PM", "6/05/2026", "7:00:00 AM", "6/05/2026", "3:30:00 PM", False, "Ryan Cole;Deb Ng", "Service", "", "Casuarina Square, 247 Trower Rd, Casuarina"),
 ev("Palmerston - split system install x4", "6/05/2026", "7:30:00 AM", "6/05/2026", "3:30:00 PM", False, "Sunil Rao;Liam McAllister", "Install", "", "12 Emery Ave, Palmerston"),
 ev("CDU - cool room compressor", "6/05/2026", "8:00:00 AM", "6/05/2026", "2:00:00 PM", False, "Jimmy Harris;Kate O'Brien", "Service", "Charles Darwin Uni, Bldg Orange 3", "Ellengowan Dr, Casuarina"),
 ev("Casuarina Square - chiller PM", "7/05/2026", "7:00:00 AM", "7/05/2026", "3:30:00 PM", False, "Ryan Cole", "Service", "", "Casuarina Square, 247 Trower Rd, Casuarina"),
 ev("Darwin Waterfront - VRF service", "7/05/2026", "7:00:00 AM", "7/05/2026", "3:30:00 PM", False, "Deb Ng;Jimmy Harris", "Service", "", "Darwin Waterfront, 7 Kitchener Dr"),
 ev("Coolalinga Woolworths - cool room breakdown", "7/05/2026", "9:00:00 AM", "7/05/2026", "11:00:00 AM", False, "Deb Ng", "Breakdown", "URGENT - store called 6:40am", "Coolalinga Central, 425 Stuart Hwy"),
 ev("Palmerston - split system install x4", "7/05/2026", "7:30:00 AM", "7/05/2026", "3:30:00 PM", False, "Sunil Rao;Liam McAllister", "Install", "", "12 Emery Ave, Palmerston"),
 ev("Kate - refrigerant licence renewal course", "7/05/2026", "12:00:00 AM", "8/05/2026", "12:00:00 AM", True, "Kate O'Brien", "Training", "ARC course, CDU Casuarina", "", "3"),
 ev("Casuarina Square - chiller PM", "8/05/2026", "7:00:00 AM", "8/05/2026", "3:30:00 PM", False, "Ryan Cole;Deb Ng", "Service", "last day", "Casuarina Square, 247 Trower Rd, Casuarina"),
 ev("Palmerston - handover + commissioning", "8/05/2026", "7:30:00 AM", "8/05/2026", "12:00:00 PM", False, "Sunil Rao;Liam McAllister", "Install", "", "12 Emery Ave, Palmerston"),
 ev("Berrimah - cold store quote", "8/05/2026", "9:00:00 AM", "8/05/2026", "10:00:00 AM", False, "Kate O'Brien", "Quote", "", "Berrimah Rd, Berrimah"),
 ev("Coolalinga Woolworths - follow up", "8/05/2026", "1:00:00 PM", "8/05/2026", "3:00:00 PM", False, "", "Service", "check compressor after Thu repair - who?", "Coolalinga Central, 425 Stuart Hwy"),
]
with open("Techs calendar export May 2026.CSV", "w", newline="", encoding="cp1252") as fh:
    w = csv.writer(fh, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    w.writerow(H)
    w.writerows(rows)
