#!/usr/bin/python3
# Top of the South Cleaning, Nelson: roster report exported from the rostering app (CSV), one row per employee per location.
import csv

DAYS = ["Mon 02/02", "Tue 03/02", "Wed 04/02", "Thu 05/02", "Fri 06/02", "Sat 07/02", "Sun 08/02",
        "Mon 09/02", "Tue 10/02", "Wed 11/02", "Thu 12/02", "Fri 13/02", "Sat 14/02", "Sun 15/02"]
H, M, T, P = "Nelson Hospital - Tipahi St", "Richmond Mall", "NMIT Nelson campus", "Port Nelson offices"
ROWS = [
 ("Hippolite, Mereana", "E1021", H, "D D E _ N N OFF OFF D D E E N N"),
 ("Vercoe, Tony", "E1034", H, "D E E N N OFF OFF D D E E N N OFF"),
 ("Faleolo, Sina", "E1040", H, "E E N N OFF OFF D D E E N N OFF OFF"),
 ("Ashby, Greg", "E1047", H, "E N N OFF OFF D D E E N N OFF OFF D"),
 ("Raman, Divya", "E1052", H, "N N OFF OFF D D E E N N OFF OFF D D"),
 ("Horne, Paul", "E1003", H, "LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL LSL"),
 ("Kingi, Leah", "E1066", H, "OFF OFF D D E E N N OFF OFF D D E E"),
 ("Nowak, Marek", "E1071", H, "OFF D D E E N N OFF OFF D D E E N"),
 ("Reid, Shona", "E1012", M, "OFF OFF D D D D D OFF OFF D D D D D"),
 ("Chen, Ivy", "E1058", M, "D OFF OFF D D D D D OFF OFF D D D D"),
 ("Parata, Dean", "E1060", M, "TIL D OFF OFF D D D D D OFF OFF D D D"),
 ("Walker, Kiri", "E1075", M, "D D D OFF OFF D D D D D OFF RDO D D"),
 ("Manuel, Aroha", "E1080", M, "D D D D D OFF OFF - - A/L D D OFF OFF"),
 ("Manuel, Aroha", "E1080", P, "- - - - - - - E E E - - - -"),
 ("Tipene, Hana", "E1028", T, "PH E E E PH OFF OFF E E E E E OFF OFF"),
 ("Duffy, Luke", "E1039", T, "PH E E E PH OFF OFF E E E E E OFF OFF"),
 ("Morales, Rosa", "E1044", T, "PH E E E PH OFF OFF E E E E E OFF OFF"),
 ("Wu, Jin", "E1083", T, "PH E E E PH OFF OFF E E E - E OFF OFF"),
 ("Wu, Jin", "E1083", H, "- - - - - - - - E - - - - -"),
 ("Wu, Jin", "E1083", P, "- - - - - - - - - - E - - -"),
 ("Stevens, Ruth", "E1009", P, "PH E E E PH OFF OFF A/L A/L A/L A/L A/L OFF OFF"),
 ("OPEN SHIFT", "", P, "- - - - - - - - - - - E - -"),
]
HRS = {"D": 8, "E": 5, "N": 8}
with open("roster_report_2026-02-02_2026-02-15.csv", "w", newline="", encoding="utf-8-sig") as fh:
    w = csv.writer(fh, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    w.writerow(["Roster report - Top of the South Cleaning Ltd"])
    w.writerow(["Period: 02/02/2026 - 15/02/2026 (F/N ending 15/02/2026)"])
    w.writerow(["Exported: 30/01/2026 16:42 by Janine M."])
    w.writerow([])
    w.writerow(["Employee", "ID", "Location"] + DAYS + ["Hours"])
    for name, eid, loc, codes in ROWS:
        cs = codes.split()
        assert len(cs) == 14, name
        vals = ["" if c == "_" else c for c in cs]
        hrs = sum(HRS.get(c, 0) for c in cs)
        w.writerow([name, eid, loc] + vals + [hrs])
    w.writerow([])
    w.writerow(["Legend: D = Day 06:00-14:00; E = Evening 17:00-22:00; N = Night 22:00-06:00; OFF = Rostered off; "
                "RDO = Rostered day off; A/L = Annual leave; LSL = Long service leave; TIL = Time in lieu; "
                "PH = Public holiday (site closed); - = not rostered at this location"])
    w.writerow(["Public holidays: Mon 02/02 Nelson Anniversary Day; Fri 06/02 Waitangi Day"])
