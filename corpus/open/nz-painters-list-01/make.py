#!/usr/bin/python3
# Harbourline Painters, Wellington: the week's jobs live in a shared Google Sheet,
# one row per painter per job; this is File > Download > CSV of the "Wk 6" tab.
import csv

rows = [
    ["Date", "Day", "Painter", "Job", "Address", "Start", "Notes"],
    ["02/02/2026", "Mon", "Sione Tuilagi", "Kelburn - ext repaint", "22 Upland Rd, Kelburn", "7:30", ""],
    ["02/02/2026", "Mon", "Aroha Ngata", "Kelburn - ext repaint", "22 Upland Rd, Kelburn", "7:30", "bring 2nd ladder"],
    ["02/02/2026", "Mon", "Ben Clarke", "Te Aro apartments - stairwell", "101 Cuba St, Te Aro", "7:00", ""],
    ["02/02/2026", "Mon", "Tama R.", "Te Aro apartments - stairwell", "101 Cuba St, Te Aro", "7:00", ""],
    ["02/02/2026", "Mon", "Hayden Smith", "Karori Dental - reception", "250 Karori Rd, Karori", "17:00", "after hours - surgery shuts 5pm"],
    ["02/02/2026", "Mon", "Jess Wu", "Petone, 5 Jackson St - interior", "5 Jackson St, Petone", "8:00", ""],
    ["03/02/2026", "Tue", "Sione Tuilagi", "Kelburn - ext repaint", "22 Upland Rd, Kelburn", "7:30", ""],
    ["03/02/2026", "Tue", "Sione Tuilagi", "SICK", "", "", "txt'd 6am, crook"],
    ["03/02/2026", "Tue", "Aroha Ngata", "Kelburn - ext repaint", "22 Upland Rd, Kelburn", "7:30", ""],
    ["03/02/2026", "Tue", "Ben Clarke", "Te Aro apartments - stairwell", "101 Cuba St, Te Aro", "7:00", ""],
    ["03/02/2026", "Tue", "Tama R.", "Te Aro apartments - stairwell", "101 Cuba St, Te Aro", "7:00", ""],
    ["03/02/2026", "Tue", "Hayden Smith", "Karori Dental - reception", "250 Karori Rd, Karori", "17:00", ""],
    ["03/02/2026", "Tue", "Jess Wu", "Petone, 5 Jackson St - interior", "5 Jackson St, Petone", "8:00", ""],
    ["04/02/2026", "Wed", "Sione Tuilagi", "Kelburn - ext repaint", "22 Upland Rd, Kelburn", "7:30", ""],
    ["04/02/2026", "Wed", "Aroha Ngata", "Kelburn - ext repaint", "22 Upland Rd, Kelburn", "7:30", "til lunch"],
    ["04/02/2026", "Wed", "Aroha Ngata", "Miramar - colour consult", "14 Nevay Rd, Miramar", "13:00", "then Miramar, client meets her there"],
    ["04/02/2026", "Wed", "Benny", "Te Aro apartments - stairwell", "101 Cuba St, Te Aro", "7:00", ""],
    ["04/02/2026", "Wed", "Tama R.", "Te Aro apartments - stairwell", "101 Cuba St, Te Aro", "", ""],
    ["04/02/2026", "Wed", "Tama R.", "Petone, 5 Jackson St - interior", "5 Jackson St, Petone", "", "help Jess cut in"],
    ["04/02/2026", "Wed", "Hayden Smith", "Karori Dental - reception", "250 Karori Rd, Karori", "17:00", "last night"],
    ["04/02/2026", "Wed", "Jess Wu", "Petone, 5 Jackson St - interior", "5 Jackson St, Petone", "8:00", ""],
    ["05/02/2026", "Thu", "Sione Tuilagi", "Kelburn - ext repaint", "22 Upland Rd, Kelburn", "7:30", ""],
    ["05/02/2026", "Thu", "Aroha Ngata", "Kelburn - ext repaint", "22 Upland Rd, Kelburn", "7:30", ""],
    ["05/02/2026", "Thu", "Ben Clarke", "ANNUAL LEAVE", "", "", ""],
    ["05/02/2026", "Thu", "Tama R.", "Te Aro apartments - stairwell", "101 Cuba St, Te Aro", "7:00", ""],
    ["05/02/2026", "Thu", "", "Miramar - roof wash / prep", "14 Nevay Rd, Miramar", "7:30", "need someone - prep for Mon start"],
    ["05/02/2026", "Thu", "Jess Wu", "Petone, 5 Jackson St - interior", "5 Jackson St, Petone", "8:00", ""],
    ["06/02/2026", "Fri", "ALL", "WAITANGI DAY - stat hol", "", "", "no work"],
]
with open("Paint Schedule 2026 - Wk 6.csv", "w", newline="", encoding="utf-8") as fh:
    csv.writer(fh, lineterminator="\r\n").writerows(rows)
