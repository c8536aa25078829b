# Electrical contractor, Cambridge: the shared "Jobs" calendar exported from Outlook (File > Export > CSV)
import csv

OUT = "Jobs calendar export.CSV"
HEAD = ["Subject", "Start Date", "Start Time", "End Date", "End Time", "All day event", "Reminder on/off", "Reminder Date",
        "Reminder Time", "Meeting Organizer", "Required Attendees", "Optional Attendees", "Meeting Resources",
        "Billing Information", "Categories", "Description", "Location", "Mileage", "Priority", "Private", "Sensitivity", "Show time as"]
def ev(subject, sd, st, ed, et, allday, cat, desc="", loc=""):
    return [subject, sd, st, ed, et, "True" if allday else "False", "False", "", "", "Office", "", "", "", "", cat, desc, loc,
            "", "Normal", "False", "Normal", "3" if cat == "Leave" else "2"]
EVENTS = [
    ev("Toolbox talk - all", "10/03/2025", "07:30:00", "10/03/2025", "08:00:00", False, "Admin", "Ladders + new RAMS", "Yard"),
    ev("Mill Rd rewire - Dan, Tom", "10/03/2025", "00:00:00", "13/03/2025", "00:00:00", True, "Job",
       "Key from neighbour at No.25\r\nPark on street, permit on dash", "23 Mill Rd, Cambridge CB1 2AD"),
    ev("Histon Rd Surgery - EICR - Priya", "10/03/2025", "08:30:00", "10/03/2025", "12:30:00", False, "Job",
       "Surgery open - test rooms as they free up", "Histon Road Surgery, Cambridge CB4 3JB"),
    ev("Chesterton - fuse board - Priya", "10/03/2025", "13:30:00", "10/03/2025", "16:00:00", False, "Job", "", "4 Elizabeth Way, Cambridge CB4 1DB"),
    ev("Science Park Unit 12 - containment - Sam", "10/03/2025", "00:00:00", "12/03/2025", "00:00:00", True, "Job", "", "Unit 12, Cambridge Science Park CB4 0WS"),
    ev("Trumpington plots 3-6 - 2nd fix - Gav", "10/03/2025", "00:00:00", "15/03/2025", "00:00:00", True, "Job", "", "Trumpington Meadows, plots 3-6"),
    ev("Trumpington plots 3-6 - Priya", "11/03/2025", "00:00:00", "13/03/2025", "00:00:00", True, "Job", "help Gav with boards", "Trumpington Meadows, plots 3-6"),
    ev("Cam Fire & Security - Science Park Unit 12 - fire alarm", "11/03/2025", "00:00:00", "12/03/2025", "00:00:00", True, "Subcontractor", "", "Unit 12, Cambridge Science Park CB4 0WS"),
    ev("Sam - A/L", "12/03/2025", "00:00:00", "15/03/2025", "00:00:00", True, "Leave", "Approved", ""),
    ev("Van 2 MOT (Gav drop off 8am)", "12/03/2025", "08:00:00", "12/03/2025", "08:30:00", False, "Vehicle", "", "Kings Hedges Garage"),
    ev("Tom - college", "13/03/2025", "00:00:00", "14/03/2025", "00:00:00", True, "Training", "Day release", "CRC"),
    ev("Histon Rd Surgery - EICR contd - Priya", "13/03/2025", "08:00:00", "13/03/2025", "12:00:00", False, "Job", "", "Histon Road Surgery, Cambridge CB4 3JB"),
    ev("Girton - EV charger - Priya + Tom", "13/03/2025", "11:00:00", "13/03/2025", "15:00:00", False, "Job", "7kW, customer wants it by Fri", "7 Cambridge Rd, Girton CB3 0PN"),
    ev("Science Park Unit 12 - Dan", "13/03/2025", "00:00:00", "15/03/2025", "00:00:00", True, "Job", "", "Unit 12, Cambridge Science Park CB4 0WS"),
    ev("Priya - office / certs", "14/03/2025", "08:00:00", "14/03/2025", "16:00:00", False, "Admin", "NICEIC paperwork", "Office"),
    ev("Mill Rd - 2nd fix - TBC", "14/03/2025", "00:00:00", "15/03/2025", "00:00:00", True, "Job", "need 1 + app", "23 Mill Rd, Cambridge CB1 2AD"),
]
with open(OUT, "w", encoding="cp1252", newline="") as f:
    w = csv.writer(f, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    w.writerow(HEAD)
    for e in EVENTS:
        w.writerow(e)
