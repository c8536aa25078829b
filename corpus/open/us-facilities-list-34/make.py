# Wolverine Facility Partners - campus contract; the week's work orders exported from the CMMS,
# opened in Excel and saved as "CSV UTF-8" for the supervisors.
import csv

TECHS = [("Alvarez, Rosa", "Chem Bldg"), ("Baker, Tom", "North Quad"), ("Chen, Wei", "Rec Center"),
         ("Dunn, Patrick", "Hatcher Library"), ("Ellis, Marcus", "Power Plant"), ("Fox, Jenna", "Admin Bldg"),
         ("Garza, Luis", "Dental School"), ("Hart, Kevin", "Stadium"), ("Ibrahim, Sami", "Chem Bldg"),
         ("Jones, Derrick", "North Quad"), ("Kowal, Anna", "Rec Center"), ("Lund, Erik", "Power Plant"),
         ("Mensah, Kwame", "Hatcher Library"), ("Novak, Pete", "Dental School")]
TASKS = {"Chem Bldg": ["Fume hood airflow cert", "Lab sink trap replace"], "North Quad": ["Room 4xx heat complaints", "Laundry dryer vent"],
         "Rec Center": ["Pool pump seal", "Locker room flush valves"], "Hatcher Library": ["Stack lighting ballasts", "AHU-3 belts"],
         "Power Plant": ["Boiler 2 inspection prep", "Condensate pump"], "Admin Bldg": ["Door closers 1st fl", "Elevator lobby ceiling tiles"],
         "Dental School": ["Vacuum pump PM", "Clinic 2 chair water lines"], "Stadium": ["Concourse restroom PM", "Press box HVAC"]}
DATES = ["4/20/26", "4/21/26", "4/22/26", "4/23/26", "4/24/26"]
rows = []
wo = 260411
for di, d in enumerate(DATES):
    for ti, (t, b) in enumerate(TECHS):
        for k, start in enumerate(["7:00 AM", "11:00 AM"]):
            rows.append([wo, d, start, t, b, TASKS[b][k], "PM" if k == 0 else "Corrective", "Open", 3.5])
            wo += 1
def drop(tech, d):
    global rows
    rows = [r for r in rows if not (r[3] == tech and r[1] == d)]
# Tue: Baker's 11:00 moved to Admin Bldg (fine) ; Chen double at 7:00
for r in rows:
    if r[3] == "Baker, Tom" and r[1] == "4/21/26" and r[2] == "11:00 AM":
        r[4], r[5] = "Admin Bldg", "Boardroom AV cabinet fan"
for r in rows:
    if r[3] == "Chen, Wei" and r[1] == "4/21/26" and r[2] == "11:00 AM":
        r[2], r[4], r[5] = "7:00 AM", "Stadium", "Ticket office unit heater"
# Wed: Fox PTO but a WO still on her
drop("Fox, Jenna", "4/22/26")
rows.append([wo, "4/22/26", "", "Fox, Jenna", "", "PTO - approved", "", "", 8]); wo += 1
rows.append([wo, "4/22/26", "9:00 AM", "Fox, Jenna", "Admin Bldg", "Provost office - thermostat", "Urgent", "Open", 1]); wo += 1
# Thu: Hart has nothing
drop("Hart, Kevin", "4/23/26")
# Mon: Dunn's 7:00 cancelled, 11:00 stands
for r in rows:
    if r[3] == "Dunn, Patrick" and r[1] == "4/20/26" and r[2] == "7:00 AM":
        r[7] = "Cancelled"
# Thu: Rec Center pool work on hold - both Rec techs go to the stadium
for r in rows:
    if r[4] == "Rec Center" and r[1] == "4/23/26":
        r[4], r[5] = "Stadium", "Concourse restroom PM (help)"
rows.append([wo, "4/23/26", "", "", "Rec Center", "Pool pump seal - parts on backorder", "PM", "On Hold", 0]); wo += 1
# Fri: both Power Plant techs to Chem Bldg for the fume hood recert; boiler leak unassigned
for r in rows:
    if r[4] == "Power Plant" and r[1] == "4/24/26":
        r[4], r[5] = "Chem Bldg", "Fume hood recert (state)"
rows.append([wo, "4/24/26", "7:00 AM", "UNASSIGNED", "Power Plant", "Boiler 2 tube leak - EMERGENCY", "Emergency", "Open", 6]); wo += 1
# Mon: Garza out sick - WOs reassigned to Novak at 1:00 (fits after his 11:00)
drop("Garza, Luis", "4/20/26")
rows.append([wo, "4/20/26", "", "Garza, Luis", "", "SICK", "", "", 8]); wo += 1
rows.append([wo, "4/20/26", "1:00 PM", "Novak, Pete", "Dental School", "Vacuum pump PM (from Garza)", "PM", "Open", 3]); wo += 1

order = {d: i for i, d in enumerate(DATES)}
rows.sort(key=lambda r: (order[r[1]], r[3]))
hdr = ["WO #", "Sched Date", "Start", "Assigned To", "Building", "Description", "Type", "Status", "Est Hrs"]
with open("WO schedule 4-20 to 4-24.csv", "w", newline="", encoding="utf-8-sig") as f:
    w = csv.writer(f, lineterminator="\r\n")
    w.writerow(hdr)
    w.writerows(rows)
