# Evergreen Janitorial - crew grid kept in Google Sheets, downloaded as CSV for the payroll person.
import csv

rows = [
    ["Evergreen Janitorial - Crew Schedule", "", "", "", "", "", "", "", "", ""],
    ["W/E 10/18/25", "", "", "", "", "", "", "", "", ""],
    ["", "", "", "", "", "", "", "", "", ""],
    ["Cleaner", "Sun 10/12", "Mon 10/13", "Tue 10/14", "Wed 10/15", "Thu 10/16", "Fri 10/17", "Sat 10/18", "Hrs", "Notes"],
    ["Ana Folau", "", "off - CH closed", "CH 5p-10p", "CH 5p-10p", "CH 5p-10p", "CH 5p-10p", "", "20", "lead, CH"],
    ["Mike Tran", "", "off - CH closed", "CH 5p-10p", "CH 5p-10p", "CH 5p-10p", "CH 5p-10p", "", "20", ""],
    ["Sofia Reyes", "", "PP 6p-11p", "PP 6p-11p", "PP 6p-11p", "PP 6p-11p", "PP 6p-11p", "", "25", "lead, PP"],
    ["Aaliyah Brooks", "", "PP 6p-11p", "PP 6p-11p", "SICK", "PP 6p-11p", "PP 6p-11p", "", "20", ""],
    ["Linh Do", "", "PP 6p-11p", "PP 6p-11p", "PP 6p-11p", "off - dr appt", "PP 6p-11p", "", "20", "Sofia covers her area Thu"],
    ["Hung Pham", "SLU 7p-12a", "SLU 7p-12a", "SLU 7p-12a", "SLU 7p-12a", "SLU 7p-12a", "OFF", "", "25", "Sun-Thu"],
    ["Grace Kim", "", "SLU 7p-12a", "SLU 7p-12a", "SLU 7p-12a", "SLU 7p-12a", "SLU 7p-12a", "", "25", ""],
    ["Dmitri Volkov", "", "BT 5p-9p", "BT 5p-9p", "BT 5p-9p", "BT 5p-9p", "BT 5p-9p", "BT 9a-1p", "24", ""],
    ["Ruben Soto", "", "BT 5p-9p", "BT 5p-9p", "BT 5p-9p", "VAC", "VAC", "BT 9a-1p", "16", "back Sat"],
    ["", "", "", "", "", "", "", "", "", ""],
    ["KEY", "", "", "", "", "", "", "", "", ""],
    ["CH = City Hall Annex, 700 5th Ave (closed Mon 10/13, Indigenous Peoples' Day)", "", "", "", "", "", "", "", "", ""],
    ["PP = Pioneer Plaza, 101 Yesler Way", "", "", "", "", "", "", "", "", ""],
    ["SLU = South Lake Union Biotech, 1100 Eastlake Ave E", "", "", "", "", "", "", "", "", ""],
    ["BT = Ballard Tech Lofts, 4501 Shilshole Ave NW", "", "", "", "", "", "", "", "", ""],
]
with open("Evergreen Crew Schedule - WE 10-18-25.csv", "w", newline="", encoding="utf-8") as f:
    csv.writer(f, lineterminator="\r\n").writerows(rows)
