# Lone Star Janitorial (DFW) - night crew board: sites down, nights across, cleaners in the cells. Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

SITES = [
    ("A-1041", "Legacy West Tower A", "Maria G.", ["Maria G.", "Rosa T.", "Ana P.", "Lupe V."]),
    ("A-1042", "Legacy West Tower B", "Hugo R.", ["Hugo R.", "Pedro S.", "Nga T."]),
    ("A-1107", "Plano Family Dentistry", "Maria G.", ["Irma C.", "Jesus M."]),
    ("A-1120", "Frisco Station Offices", "Kim L.", ["Kim L.", "Tuan N.", "Blanca H.", "Olga D."]),
    ("A-1133", "Las Colinas Corp Ctr 2", "Dora F.", ["Dora F.", "Luis A.", "Martha Q.", "Samuel O."]),
    ("A-1150", "Irving ISD Admin Bldg", "Victor E.", ["Victor E.", "Gloria B.", "Reyna J."]),
    ("A-1164", "Galleria North Tower", "Sandra K.", ["Sandra K.", "Eduardo W.", "Patricia Y.", "Mei Z."]),
    ("A-1172", "Deep Ellum Lofts (common areas)", "Raul I.", ["Raul I.", "Carmen U."]),
    ("A-1188", "Uptown Medical Plaza", "Teresa N.", ["Teresa N.", "Daniel R.", "Yolanda S.", "Hector T."]),
    ("A-1195", "Addison Airport FBO", "Leticia M.", ["Leticia M.", "Oscar P."]),
    ("A-1203", "Richardson Tech Park bldg 4", "Juan C.", ["Juan C.", "Silvia G.", "Ngoc H.", "Rafael L."]),
    ("A-1210", "Arlington Parks Mall - food court", "Beatriz A.", ["Beatriz A.", "Mario D.", "Elena F.", "Jorge V."]),
]
DAYS = ["Mon 3/1", "Tue 3/2", "Wed 3/3", "Thu 3/4", "Fri 3/5", "Sat 3/6", "Sun 3/7"]
cells = {}
for acct, site, sup, crew in SITES:
    for i, d in enumerate(DAYS[:5]):
        cells[(site, d)] = list(crew)
# changes the office typed in
cells[("Plano Family Dentistry", "Mon 3/1")] = ["Irma C.", "Jesus M.", "Ana P. (5-8p)"]
cells[("Legacy West Tower A", "Mon 3/1")] = ["Maria G.", "Rosa T.", "Ana P. (9p-1a)", "Lupe V."]
cells[("Frisco Station Offices", "Tue 3/2")] = ["Kim L.", "Tuan N.", "Blanca H."]            # Olga left off
cells[("Galleria North Tower", "Wed 3/3")] = ["Sandra K.", "Eduardo W.", "Patricia Y.", "Mei Z.", "Daniel R."]  # Daniel also Uptown
cells[("Legacy West Tower B", "Fri 3/5")] = ["NO CREW - need 3"]
cells[("Legacy West Tower A", "Fri 3/5")] = ["Maria G.", "Rosa T.", "Ana P.", "Lupe V.", "Hugo R.", "Pedro S.", "Nga T."]
cells[("Legacy West Tower A", "Sat 3/6")] = ["Hugo R.", "Pedro S. (floors - strip/wax lobby)"]
cells[("Arlington Parks Mall - food court", "Sat 3/6")] = ["Beatriz A.", "Mario D."]
cells[("Arlington Parks Mall - food court", "Sun 3/7")] = ["Elena F.", "Jorge V."]
cells[("Irving ISD Admin Bldg", "Fri 3/5")] = ["Victor E.", "Gloria B.", "Reyna J."]

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Night Board"
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
ws["A1"] = "LONE STAR JANITORIAL - NIGHT CREW BOARD"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Week of 3/1/2027   (nights start 6:00 PM unless noted)"
ws.append([])
ws.append(["Acct #", "Site", "Supervisor"] + DAYS)
for c in ws[4]:
    c.font = Font(bold=True, color="FFFFFFFF"); c.fill = PatternFill("solid", fgColor="FF1F3864"); c.border = box
for acct, site, sup, crew in SITES:
    ws.append([acct, site, sup] + [", ".join(cells.get((site, d), [])) or None for d in DAYS])
    for c in ws[ws.max_row]:
        c.border = box; c.alignment = Alignment(wrap_text=True, vertical="top")
ws.append(["", "CALL-OFFS / PTO", "", "", "", "", "Rosa T. - PTO", "", "", ""])
for c in ws[ws.max_row]:
    c.border = box
    c.fill = PatternFill("solid", fgColor="FFFFF2CC")
ws.append(["", "HEADCOUNT", ""] + [sum(1 for s in SITES for n in cells.get((s[1], d), []) if "NO CREW" not in n) for d in DAYS])
ws.cell(ws.max_row, 2).font = Font(bold=True)
ws.append([])
ws.append(["", "Tower B carpet install Fri - Tower B crew helps Tower A; Tower B still needs a night clean after install (3)."])
ws.append(["", "Dentistry: Ana P. does the early clean 5-8p then goes to Tower A."])
ws.column_dimensions["A"].hidden = True
ws.column_dimensions["B"].width = 32
ws.column_dimensions["C"].width = 12
for col in "DEFGHIJ":
    ws.column_dimensions[col].width = 28
ws.freeze_panes = "D5"
wb.save("Night Board wk 3-1-27.xlsx")


# --- pin zip timestamps and document dates so every run writes the same bytes ---
def _pin(path, stamp):
    import zipfile, re
    with zipfile.ZipFile(path) as z:
        items = [(i.filename, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in items:
            if name == "docProps/core.xml":
                data = re.sub(rb"(<dcterms:(?:created|modified)[^>]*>)[^<]*", lambda m: m.group(1) + stamp.encode(), data)
            zi = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
_pin("Night Board wk 3-1-27.xlsx", "2027-02-26T23:00:00Z")
