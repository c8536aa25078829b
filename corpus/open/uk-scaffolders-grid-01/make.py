# Scaffolding firm, Derby: week plan kept in a shared online sheet, downloaded as CSV (File > Download > .csv)
import csv

OUT = "Scaff plan - Week 11.csv"
ROWS = [
    ["Week 11", "", "", "", "", "", ""],
    ["", "", "", "", "", "", ""],
    ["Name", "Mon 15", "Tue 16", "Wed 17", "Thu 18", "Fri 19", "Notes"],
    ["Jase (C/H)", "Pride Park unit 7", "Pride Park unit 7", "Pride Park unit 7", "Pride Park unit 7", "Pride Park unit 7", "running Pride Pk"],
    ["Robbo", "Pride Park unit 7", "Pride Park unit 7", "Darley Abbey Mills", "Darley Abbey Mills", "Darley Abbey Mills", "Robbo - court Fri 2pm, leave site 1pm"],
    ["Kai", "Pride Park unit 7", "same", "same", "same", "same", ""],
    ["Big Lee", "Allestree, 3 Kedleston Rd", "Allestree, 3 Kedleston Rd", "Darley Abbey Mills", "Darley Abbey Mills", "Yard", ""],
    ["Little Lee", "Allestree, 3 Kedleston Rd", "Allestree, 3 Kedleston Rd", "Darley Abbey Mills", "A/L", "A/L", "A/L Thu-Fri"],
    ["Dom", "Mickleover school", "Mickleover school", "Mickleover school", "Mickleover school / Pride Park", "Mickleover school", "van MOT Thu 8am"],
    ["Marcus (trainee)", "CISRS course", "CISRS course", "CISRS course", "Pride Park unit 7", "Pride Park unit 7", "course at Ilkeston"],
    ["Derby Hoists (sub)", "", "", "Pride Park unit 7", "Pride Park unit 7", "", "hoist install"],
    ["", "", "", "", "", "", ""],
    ["RAIN: if wet Fri all to yard", "", "", "", "", "", ""],
    ["Mickleover school = Mickleover Primary, classroom extension (school open - no scaff moves 8:30-9 / 3-3:30)", "", "", "", "", "", ""],
]
with open(OUT, "w", encoding="utf-8", newline="") as f:
    w = csv.writer(f, lineterminator="\r\n")
    for r in ROWS:
        w.writerow(r)
