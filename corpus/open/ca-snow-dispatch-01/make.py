#!/usr/bin/python3
# Capital Snow & Grounds, Ottawa: storm event dispatch workbook, one tab per day, staff list tab.
import datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
hdrfill = PatternFill("solid", fgColor="FFD9E1F2")
red = PatternFill("solid", fgColor="FFFFC7CE")

ROUTES = {
 "P-01": ("T-11 F-550", "Kanata North - Hazeldean Mall lot + 3 condo lots"),
 "P-02": ("T-12 F-550", "Kanata South - Terry Fox Dr plazas"),
 "P-03": ("T-14 F-550", "Stittsville - Main St medical + Abbott St condos"),
 "P-04": ("T-15 F-450", "Barrhaven East - Strandherd plazas"),
 "P-05": ("T-16 F-450", "Barrhaven West - Longfields schools (3)"),
 "P-06": ("T-17 F-550", "Nepean - Merivale Rd strip malls"),
 "P-07": ("T-18 F-550", "Bells Corners - Robertson Rd"),
 "P-08": ("T-19 F-450", "Orleans East - Tenth Line condos"),
 "P-09": ("T-20 F-450", "Orleans West - St Joseph Blvd"),
 "P-10": ("T-21 F-550", "Gloucester - Ogilvie Rd offices"),
 "P-11": ("T-22 F-550", "Blackburn Hamlet - churches + rec centre"),
 "P-12": ("T-23 F-450", "Vanier - Montreal Rd"),
 "P-13": ("T-24 F-450", "Alta Vista - hospital staff lots P3/P4"),
 "P-14": ("T-25 F-550", "Riverside South - Earl Armstrong plazas"),
 "P-15": ("T-26 F-550", "Manotick - Main St + Mahogany"),
 "P-16": ("T-27 F-450", "Westboro - Richmond Rd lots"),
 "P-17": ("T-28 F-450", "Hintonburg - Wellington W"),
 "P-18": ("T-29 F-550", "Centretown - condo ramps (6)"),
 "P-19": ("T-30 F-450", "Glebe - Bank St lots"),
 "P-20": ("T-31 F-450", "Sandy Hill - uOttawa residences"),
 "P-21": ("T-32 F-550", "Beacon Hill - Ogilvie shopping"),
 "P-22": ("T-33 F-550", "Carlingwood - medical + seniors res"),
 "P-23": ("T-34 F-450", "Bayshore - office towers"),
 "P-24": ("T-35 F-550", "Greely - industrial park"),
 "L-01": ("L-1 CAT 926", "Bayshore Shopping Centre"),
 "L-02": ("L-2 CAT 926", "Place d'Orleans"),
 "L-03": ("L-3 Deere 544", "Billings Bridge Plaza"),
 "L-04": ("L-4 Deere 544", "St. Laurent Centre"),
 "L-05": ("L-5 Volvo L60", "Algonquin College lots 8-12"),
 "L-06": ("L-6 Volvo L60", "Tanger Outlets Kanata"),
 "SW-01": ("SW-1 Trackless", "Kanata sidewalks (condos, schools)"),
 "SW-02": ("SW-2 Trackless", "Barrhaven sidewalks"),
 "SW-03": ("SW-3 Holder", "Westboro / Hintonburg sidewalks"),
 "SW-04": ("SW-4 Holder", "Orleans sidewalks"),
 "SW-05": ("SW-5 Trackless", "Alta Vista / hospital walks"),
 "SW-06": ("SW-6 Holder", "Glebe / Old Ottawa South school crossings"),
 "SW-07": ("SW-7 Trackless", "Centretown walks"),
 "SW-08": ("SW-8 Holder", "Nepean walks"),
 "S-01": ("Salter 1 (International)", "West salt run"),
 "S-02": ("Salter 2 (International)", "East salt run"),
 "C-1": ("Van 1", "Shovel crew - Kanata condo entrances"),
 "C-2": ("Van 2", "Shovel crew - Centretown / Glebe storefronts"),
 "C-3": ("Van 3", "Shovel crew - Orleans condos"),
 "C-4": ("Van 4", "Shovel crew - Alta Vista hospital + clinics"),
 "C-5": ("Van 5", "Shovel crew - Nepean / Barrhaven schools"),
}

T = dt.time
TUE = [
 ("P-01", "Proulx, D.", T(2, 0), ""), ("P-02", "Murray, K.", T(2, 0), ""), ("P-03", "Lalonde, S.", T(2, 0), ""),
 ("P-04", "O'Reilly, M.", T(2, 0), ""), ("P-05", "Belanger, J.", T(2, 0), "schools first - open 7:30"),
 ("P-06", "Charbonneau, P.", T(2, 0), ""), ("P-07", "Gauthier, M.", T(2, 0), ""), ("P-08", "MacDonald, R.", T(2, 0), ""),
 ("P-09", "Seguin, L.", T(2, 0), ""), ("P-10", "Wong, C.", T(2, 0), ""), ("P-11", "Lapointe, E.", T(2, 0), ""),
 ("P-12", "Brooks, T.", T(2, 0), ""), ("P-13", "Cyr, M.", T(2, 0), "hospital lots clear by 06:00"),
 ("P-14", "Kelly, A.", T(2, 0), ""), ("P-15", "Gauthier, M.", T(2, 0), ""), ("P-16", "Lemieux, G.", T(2, 0), ""),
 ("P-17", "Dubois, M.", T(2, 0), ""), ("P-18", "Henderson, S.", T(2, 0), ""), ("P-19", "Roy, Y.", T(2, 0), ""),
 ("P-20", "Campbell, J.", T(2, 0), ""), ("P-21", "Sauve, D.", T(2, 0), ""), ("P-22", "Kostas, N.", T(2, 0), ""),
 ("P-23", "Thibault, B.", T(2, 0), ""), ("P-24", "Desjardins, J.", T(2, 0), ""),
 ("L-01", "Landry, S.", T(3, 0), ""), ("L-02", "Bob Whelan", T(3, 0), ""), ("L-03", "Pilon, N.", T(3, 0), ""),
 ("L-04", "Kowal, P.", T(3, 0), ""), ("L-05", "Boucher, R.", T(3, 0), ""), ("L-06", "Lavigne, T.", T(3, 0), ""),
 ("SW-01", "Paquette, J.", T(4, 0), ""), ("SW-02", "Morin, K.", T(4, 0), ""),
 ("SW-03", "Chen, A.", T(2, 0), "then SW-06 from 07:30 (school crossings)"),
 ("SW-04", "Girard, A.", T(4, 0), ""), ("SW-05", "Haddad, S.", T(4, 0), ""),
 ("SW-06", "Brunet, O.", T(2, 0), "Brunet off at 07:00 - Chen takes over 07:30"),
 ("SW-06", "Chen, A.", T(7, 30), ""),
 ("SW-07", "Tremblay, J.", T(4, 0), ""), ("SW-08", "Clarke, N.", T(4, 0), ""),
 ("S-01", "Lacroix, F.", T(1, 0), ""), ("S-02", "Ouellette, D.", T(1, 0), ""),
 ("C-1", "J. Lee, Farah, Beaulieu, Walsh", T(5, 0), ""), ("C-2", "Ali, Cote, Martel, Sinclair", T(5, 0), ""),
 ("C-3", "Lavoie, Grant, Leblanc, Reid", T(5, 0), ""), ("C-4", "Bergeron, Youssef, Menard, Scott", T(5, 0), ""),
 ("C-5", "Gagnon, Fraser, Leduc, Sandhu", T(5, 0), ""),
]
WED = [(r, o, T(4, 0) if r.startswith("P") else s, n) for (r, o, s, n) in TUE]
WED = [x for x in WED if not (x[0] == "SW-06" and x[1] == "Chen, A.")]
fix = {
 "P-15": ("P-15", "Fitzgerald, S.", T(4, 0), ""),
 "P-05": ("P-05", "Belanger, J.", T(4, 0), ""),
 "P-13": ("P-13", "Cyr, M.", T(4, 0), "pushback P3/P4"),
 "L-03": ("L-03", "NO OPERATOR - call Serge", T(6, 0), "haul-away to Conroy snow dump"),
 "L-01": ("L-01", "Landry, S.", T(6, 0), "haul-away"),
 "L-02": ("L-02", "Bob Whelan", T(6, 0), "haul-away"),
 "L-04": ("L-04", "Kowal, P.", T(6, 0), "haul-away"),
 "L-05": ("L-05", "Boucher, R.", T(6, 0), ""),
 "L-06": ("L-06", "Pilon, N.", T(6, 0), "Pilon moved from L-3"),
 "SW-02": ("SW-02", "Lavigne, T.", T(5, 0), "Terry on sidewalk today"),
 "SW-03": ("SW-03", "Chen, A.", T(5, 0), ""),
 "SW-06": ("SW-06", "Brunet, O.", T(5, 0), ""),
}
WED = [fix.get(x[0], x) for x in WED]
THU = [
 ("L-01", "Landry, S.", T(6, 0), "haul-away"), ("L-02", "Bob Whelan", T(6, 0), "haul-away"),
 ("L-03", "Pilon, N.", T(6, 0), "haul-away"), ("L-04", "Kowal, P.", T(6, 0), "haul-away"),
 ("L-05", "Boucher, R.", T(6, 0), "haul-away"), ("L-06", "Lavigne, T.", T(6, 0), "haul-away"),
 ("P-01", "Proulx, D.", T(6, 0), "pushback"), ("P-02", "Murray, K.", T(6, 0), "pushback"),
 ("P-03", "Lalonde, S.", T(6, 0), "pushback"), ("P-04", "O'Reilly, M.", T(6, 0), "pushback"),
 ("P-05", "Belanger, J.", T(6, 0), "pushback"), ("P-06", "Charbonneau, P.", T(6, 0), "pushback"),
 ("P-07", "Gauthier, M.", T(6, 0), "pushback"), ("P-08", "MacDonald, R.", T(6, 0), "pushback"),
 ("P-09", "Seguin, L.", T(6, 0), "pushback"), ("P-10", "Wong, C.", T(6, 0), "pushback"),
 ("SW-01", "Paquette, J.", T(5, 0), ""), ("SW-02", "Morin, K.", T(5, 0), ""),
 ("SW-03", "Chen, A.", T(5, 0), ""), ("SW-04", "Girard, A.", T(5, 0), ""),
 ("S-01", "Lacroix, F.", T(4, 0), ""), ("S-02", "Ouellette, D.", T(4, 0), ""),
 ("C-1", "J. Lee, Farah, Beaulieu, Walsh", T(7, 0), "ice chipping"), ("C-2", "Ali, Cote, Martel, Sinclair", T(7, 0), "ice chipping"),
]
THU_DOWN = ("STOOD DOWN Thu (not needed, keep phone on): Lapointe, Brooks, Cyr, Kelly, Fitzgerald, Lemieux, Dubois, "
            "Henderson, Roy, Campbell, Sauve, Kostas, Thibault, Desjardins, Haddad, Tremblay, Clarke, Brunet, "
            "crews C-3, C-4, C-5 (Lavoie, Grant, Leblanc, Reid, Bergeron, Youssef, Menard, Scott, Gagnon, Fraser, Leduc, Sandhu)")

STAFF = [
 "Marc Gauthier", "Kevin Murray", "Steve Lalonde", "Dan Proulx", "Mike O'Reilly", "Jason Belanger", "Pat Charbonneau",
 "Ryan MacDonald", "Luc Seguin", "Chris Wong", "Eric Lapointe", "Tyler Brooks", "Sean Fitzgerald", "Martin Cyr",
 "Andrew Kelly", "Guy Lemieux", "Matt Dubois", "Scott Henderson", "Yannick Roy", "Jeff Campbell", "Dave Sauve",
 "Nick Kostas", "Brandon Thibault", "Joel Desjardins",
 "Serge Landry", "Robert Whelan", "Normand Pilon", "Paul Kowal", "Rejean Boucher", "Terry Lavigne",
 "Amy Chen", "Jonathan Paquette", "Kyle Morin", "Alex Girard", "Sam Haddad", "Jordan Tremblay", "Nathan Clarke", "Olivier Brunet",
 "Frank Lacroix", "Denis Ouellette",
 "Jamie Lee", "Omar Farah", "Tyson Beaulieu", "Liam Walsh", "Ahmed Ali", "Justin Cote", "Cody Martel", "Ben Sinclair",
 "Pierre Lavoie", "Marcus Grant", "Hugo Leblanc", "Devon Reid", "Zach Bergeron", "Mohamed Youssef", "Gabriel Menard",
 "Ethan Scott", "Simon Gagnon", "Will Fraser", "Maxime Leduc", "Raj Sandhu",
]

def day_tab(wb, title, heading, lines, rows, footer=()):
    ws = wb.create_sheet(title)
    ws["A1"] = "CAPITAL SNOW & GROUNDS INC. - STORM DISPATCH"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = heading
    ws["A2"].font = bold
    r = 3
    for ln in lines:
        ws.cell(row=r, column=1, value=ln)
        r += 1
    r += 1
    for i, h in enumerate(["Route", "Unit", "Area / properties", "Operator / crew", "Start", "Notes"], 1):
        c = ws.cell(row=r, column=i, value=h)
        c.font = bold; c.fill = hdrfill; c.border = box
    for route, op, start, note in rows:
        r += 1
        unit, area = ROUTES[route]
        vals = [route, unit, area, op, start, note or None]
        for i, v in enumerate(vals, 1):
            c = ws.cell(row=r, column=i, value=v)
            c.border = box
            if i == 5:
                c.number_format = "hh:mm"
        if op.startswith("NO OPERATOR"):
            ws.cell(row=r, column=4).fill = red
    for ln in footer:
        r += 2
        ws.cell(row=r, column=1, value=ln)
    for col, w in zip("ABCDEF", (8, 24, 46, 34, 8, 44)):
        ws.column_dimensions[col].width = w
    return ws

wb = Workbook()
wb.remove(wb.active)
day_tab(wb, "Tue 13 Jan", "EVENT #7 - Tuesday, January 13, 2026 - CALL-OUT 01:00 (salt) / 02:00 (plows)",
        ["Forecast: 25-30 cm Mon night into Tue, winds 40 km/h. Trigger 5 cm.", "SICK: Murray (called 22:40 Mon)"], TUE,
        ["Radio check-in at start, fuel at yard (1150 Michael St) end of shift."])
day_tab(wb, "Wed 14 Jan", "EVENT #7 - Wednesday, January 14, 2026 - CLEANUP / HAUL-AWAY",
        ["Another 8-10 cm overnight. Plows 04:00, loaders 06:00 haul-away."], WED)
day_tab(wb, "Thu 15 Jan", "EVENT #7 - Thursday, January 15, 2026 - HAUL-AWAY + PUSHBACK",
        ["Clear, -22C. Loaders haul-away, 10 plow routes pushback, crews 1-2 ice chipping."], THU, [THU_DOWN])
ws = wb.create_sheet("Staff")
ws["A1"] = "STAFF LIST - WINTER 2025/26"
ws["A1"].font = bold
for i, n in enumerate(STAFF):
    ws.cell(row=3 + i, column=1, value=n)
    ws.cell(row=3 + i, column=2, value=f"613-555-{100 + i:04d}")
old = wb.create_sheet("Event 6 (Jan 6)")
old["A1"] = "EVENT #6 - Tuesday, January 6, 2026 - 12 cm - all routes 03:00, crews 05:30 (see dispatch log)"
old.sheet_state = "hidden"
wb.active = 0
wb.save("Dispatch EVENT 7 Jan 13-15 2026.xlsx")
