# North Loop Plumbing - shared Outlook calendar "Crew Schedule", exported to CSV (File > Open & Export > Import/Export).
import csv

HDR = ["Subject", "Start Date", "Start Time", "End Date", "End Time", "All day event", "Reminder on/off",
       "Reminder Date", "Reminder Time", "Meeting Organizer", "Required Attendees", "Optional Attendees",
       "Meeting Resources", "Billing Information", "Categories", "Description", "Location", "Mileage",
       "Priority", "Private", "Sensitivity", "Show time as"]
ORG = "Dispatch North Loop"

def ev(subj, sd, st, ed, et, allday=False, att="", cat="", desc="", loc="", show="2"):
    return [subj, sd, st, ed, et, "True" if allday else "False", "False", sd, st if st else "12:00:00 AM",
            ORG, att, "", "", "", cat, desc, loc, "", "Normal", "False", "Normal", show]

rows = [
    ev("Presidents' Day - office OPEN, normal schedule", "2/16/2026", "12:00:00 AM", "2/17/2026", "12:00:00 AM", True, show="0"),
    ev("Nokomis Lofts rough-in - Gus, Derek, Tom", "2/16/2026", "12:00:00 AM", "2/19/2026", "12:00:00 AM", True,
       att="Gus Lindqvist;Derek Haugen;Tom Pham", cat="New Construction", loc="4820 Nokomis Ave S, Minneapolis, MN 55417",
       desc="Floors 2-3 DWV + water. GC super: Pat 612-555-0199"),
    ev("Ben - Patel drain cleaning", "2/16/2026", "8:00:00 AM", "2/16/2026", "10:00:00 AM", att="Ben Ortiz", cat="Service",
       loc="3309 Fremont Ave N, Minneapolis, MN"),
    ev("Ben - Whitney water heater", "2/16/2026", "10:30:00 AM", "2/16/2026", "2:00:00 PM", att="Ben Ortiz", cat="Service",
       loc="5521 Xerxes Ave S, Edina, MN", desc="50 gal gas, customer has unit"),
    ev("Kara - Lake St Dental - med gas cert", "2/16/2026", "12:00:00 AM", "2/18/2026", "12:00:00 AM", True,
       att="Kara Novak", cat="Commercial", loc="1402 E Lake St, Minneapolis, MN", desc="O2/N2O/vac verification, 2 days"),
    ev("Nick - Olson remodel rough", "2/16/2026", "8:00:00 AM", "2/16/2026", "3:30:00 PM", cat="Remodel",
       loc="Olson res, 2716 W 43rd St"),
    ev("Luis - Maple Grove new const - 3 units top-out", "2/16/2026", "12:00:00 AM", "2/19/2026", "12:00:00 AM", True,
       cat="New Construction", loc="Arbor Pointe lots 14-16, Maple Grove"),
    # Tue
    ev("Ben - Lindgren main line camera", "2/17/2026", "8:00:00 AM", "2/17/2026", "11:00:00 AM", att="Ben Ortiz", cat="Service"),
    ev("Ben - Fresh Thyme #4 floor drain", "2/17/2026", "12:00:00 PM", "2/17/2026", "3:00:00 PM", att="Ben Ortiz", cat="Commercial",
       loc="Fresh Thyme Market, 3500 Lyndale Ave S"),
    ev("Canceled: Ben - Whitney water heater return", "2/17/2026", "3:30:00 PM", "2/17/2026", "4:30:00 PM", att="Ben Ortiz",
       cat="Service", desc="customer canceled - installed fine Mon"),
    ev("Nick - sick", "2/17/2026", "12:00:00 AM", "2/18/2026", "12:00:00 AM", True, cat="Out of Office", show="3"),
    ev("Nick - Olson remodel rough", "2/17/2026", "8:00:00 AM", "2/17/2026", "3:30:00 PM", cat="Remodel",
       loc="Olson res, 2716 W 43rd St"),
    # Wed
    ev("Ben - Schmidt toilet + faucet", "2/18/2026", "9:00:00 AM", "2/18/2026", "11:00:00 AM", att="Ben Ortiz", cat="Service"),
    ev("Ben - Koval disposal", "2/18/2026", "1:00:00 PM", "2/18/2026", "2:30:00 PM", att="Ben Ortiz", cat="Service"),
    ev("Kara - Anderson boiler no heat", "2/18/2026", "9:00:00 AM", "2/18/2026", "12:00:00 PM", att="Kara Novak", cat="Service",
       loc="4117 Colfax Ave S"),
    ev("Kara - Ridgeview HOA backflow tests (12)", "2/18/2026", "10:00:00 AM", "2/18/2026", "3:00:00 PM", att="Kara Novak",
       cat="Commercial", loc="Ridgeview Townhomes, Golden Valley"),
    ev("Nick - Olson remodel rough", "2/18/2026", "8:00:00 AM", "2/18/2026", "3:30:00 PM", cat="Remodel",
       loc="Olson res, 2716 W 43rd St"),
    # Thu
    ev("Gus - Nokomis rough-in inspection", "2/19/2026", "9:00:00 AM", "2/19/2026", "11:00:00 AM", att="Gus Lindqvist",
       cat="New Construction", desc="city insp window 9-11"),
    ev("Gus - Hendricks water heater", "2/19/2026", "1:00:00 PM", "2/19/2026", "4:00:00 PM", att="Gus Lindqvist", cat="Service"),
    ev("Derek/Nick - Olson remodel rough", "2/19/2026", "8:00:00 AM", "2/19/2026", "3:30:00 PM", att="Derek Haugen", cat="Remodel",
       loc="Olson res, 2716 W 43rd St"),
    ev("Tom - shop / restock trucks", "2/19/2026", "7:00:00 AM", "2/19/2026", "3:30:00 PM", att="Tom Pham"),
    ev("Ben - Lake St Dental punch list", "2/19/2026", "8:00:00 AM", "2/19/2026", "12:00:00 PM", att="Ben Ortiz",
       cat="Commercial"),
    ev("Kara - Ridgeview HOA backflow tests (cont.)", "2/19/2026", "8:00:00 AM", "2/19/2026", "12:00:00 PM", att="Kara Novak",
       cat="Commercial"),
    ev("Luis PTO", "2/19/2026", "12:00:00 AM", "2/21/2026", "12:00:00 AM", True, cat="Out of Office", show="3"),
    # Fri
    ev("Gus/Tom - Carver Elementary flush valves", "2/20/2026", "7:00:00 AM", "2/20/2026", "3:30:00 PM",
       att="Gus Lindqvist;Tom Pham", cat="Commercial", loc="Carver Elementary, 2100 N 5th St"),
    ev("Ben - Patel follow-up", "2/20/2026", "8:00:00 AM", "2/20/2026", "10:00:00 AM", att="Ben Ortiz", cat="Service"),
    ev("Kara - ASSE backflow recert class (St Paul)", "2/20/2026", "12:00:00 AM", "2/21/2026", "12:00:00 AM", True,
       att="Kara Novak", cat="Training", show="3"),
    ev("Nick - Olson remodel rough", "2/20/2026", "8:00:00 AM", "2/20/2026", "3:30:00 PM", cat="Remodel"),
    ev("NEED TECH - Rivera PRV replace", "2/20/2026", "10:00:00 AM", "2/20/2026", "12:00:00 PM", cat="Service",
       desc="cust wants AM, 612-555-0134", loc="2209 Bryant Ave N"),
]
with open("Crew Schedule.CSV", "w", newline="", encoding="cp1252") as f:
    w = csv.writer(f, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    w.writerow(HDR)
    w.writerows(rows)
