# North Shore Landscape Co. - crew calendar in Outlook (shared mailbox), exported to CSV.
import csv

HDR = ["Subject", "Start Date", "Start Time", "End Date", "End Time", "All day event", "Reminder on/off", "Reminder Date",
       "Reminder Time", "Meeting Organizer", "Required Attendees", "Optional Attendees", "Meeting Resources",
       "Billing Information", "Categories", "Description", "Location", "Mileage", "Priority", "Private",
       "Sensitivity", "Show time as"]
A = "Joe Russo;Vinny Esposito;Kevin Walsh"
B = "Luis Mendez;Oscar Funes"
INST = "Danny Boyle;Erik Lund"

def ev(subj, sd, ed, st="12:00:00 AM", et="12:00:00 AM", allday=True, att="", cat="", desc="", loc="", show="2"):
    return [subj, sd, st, ed, et, "True" if allday else "False", "False", sd, "", "Schedule NSL", att, "", "", "",
            cat, desc, loc, "", "Normal", "False", "Normal", show]

rows = [
    ev("Crew A - Maint Rt 1 (Huntington)", "6/29/2026", "6/30/2026", att=A, cat="Maintenance"),
    ev("Crew B - Maint Rt 2 (Northport)", "6/29/2026", "6/30/2026", att=B, cat="Maintenance"),
    ev("Pat - irrigation service calls", "6/29/2026", "6/29/2026", "7:00:00 AM", "3:30:00 PM", False, att="Pat Kiernan", cat="Irrigation"),
    ev("Install - Castellano patio + plantings", "6/29/2026", "7/2/2026", att=INST, cat="Install",
       loc="14 Shore Rd, Lloyd Harbor, NY", desc="3 days. Pavers delivered Fri 6/26."),
    ev("Crew A - Maint Rt 3 (Centerport)", "6/30/2026", "7/1/2026", att=A, cat="Maintenance"),
    ev("Crew B - Maint Rt 4 (Greenlawn)", "6/30/2026", "7/1/2026", att=B, cat="Maintenance"),
    ev("Pat - irrigation service calls", "6/30/2026", "6/30/2026", "7:00:00 AM", "3:30:00 PM", False, att="Pat Kiernan", cat="Irrigation"),
    ev("Erik - Huntington Hospital entrance planting", "6/30/2026", "6/30/2026", "8:00:00 AM", "12:00:00 PM", False,
       att="Erik Lund", cat="Install", loc="270 Park Ave, Huntington, NY"),
    ev("Crew A - Maint Rt 1 (Huntington)", "7/1/2026", "7/2/2026", att=A, cat="Maintenance"),
    ev("Crew B - Maint Rt 2 (Northport)", "7/1/2026", "7/2/2026", att=B, cat="Maintenance"),
    ev("Vinny - PTO", "7/1/2026", "7/2/2026", att="Vinny Esposito", cat="Time Off", show="3"),
    ev("Pat - irrigation service calls", "7/1/2026", "7/1/2026", "7:00:00 AM", "3:30:00 PM", False, att="Pat Kiernan", cat="Irrigation"),
    ev("Crew A - Maint Rt 3 (Centerport)", "7/2/2026", "7/3/2026", att=A, cat="Maintenance"),
    ev("Crew B - Maint Rt 4 (Greenlawn)", "7/2/2026", "7/3/2026", att="Luis Mendez", cat="Maintenance"),
    ev("Pat - irrigation service calls", "7/2/2026", "7/2/2026", "7:00:00 AM", "3:30:00 PM", False, att="Pat Kiernan", cat="Irrigation"),
    ev("Install - Meyer front walk", "7/2/2026", "7/3/2026", att=INST, cat="Install", loc="9 Bay Rd, Cold Spring Harbor, NY"),
    ev("Oheka Estates HOA - storm debris cleanup - NEED CREW", "7/2/2026", "7/2/2026", "7:00:00 AM", "3:30:00 PM", False,
       cat="Maintenance", desc="board president called 6/30, wants it before the 4th"),
    ev("Independence Day (observed) - CLOSED", "7/3/2026", "7/4/2026", cat="Holiday", show="0"),
    ev("Pat - on call (irrigation emergencies)", "7/3/2026", "7/4/2026", att="Pat Kiernan", cat="On Call", show="0"),
]
with open("NSL Crew Calendar export.csv", "w", newline="", encoding="utf-8-sig") as f:
    w = csv.writer(f, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    w.writerow(HDR)
    w.writerows(rows)
