# Derby City Commercial Roofing - one tab per job site (plus service, yard and the crew list), Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment

DAYS = ["Mon 8/24", "Tue 8/25", "Wed 8/26", "Thu 8/27", "Fri 8/28"]
wb = openpyxl.Workbook()
cl = wb.active
cl.title = "Crew List"
cl.append(["DERBY CITY COMMERCIAL ROOFING - CREW LIST  (Aug 2026)"])
cl["A1"].font = Font(bold=True, size=12)
cl.append([])
cl.append(["Name", "Goes by", "Role", "Cell"])
for c in cl[3]:
    c.font = Font(bold=True)
roster = [("Hank Lyle", "Hank", "Foreman - RDC"), ("Jose Ibarra", "Jose I.", "Roofer"), ("Mario Ibarra", "Mario I.", "Roofer"),
          ("Luis Campos", "Luis", "Roofer"), ("Terrell Young", "Terrell", "Roofer"), ("Andy Shaw", "Andy", "Laborer"),
          ("Pete Kearns", "Pete", "Laborer"), ("Wes Dunn", "Wes", "Laborer"),
          ("Rico Alvarez", "Rico", "Foreman - OMP"), ("Danny Cruz", "Danny", "Roofer"), ("Sal Medina", "Sal", "Roofer"),
          ("Ike Warren", "Ike", "Roofer"), ("Jon Pike", "Jon", "Laborer"), ("Gil Soto", "Gil", "Laborer"),
          ("Tommy Vance", "Tommy", "Foreman - JES"), ("Brett Cole", "Brett", "Roofer"), ("Nick Haas", "Nick", "Roofer"),
          ("Ray Ortiz", "Ray", "Roofer"), ("Kenny Lutz", "Kenny", "Laborer"), ("Omar Reyes", "Omar", "Laborer"),
          ("Lonnie Tate", "Lonnie", "Service tech"), ("Eric Moss", "Eric", "Service tech"),
          ("Michael Banks", "Big Mike", "Driver / yard"), ("Dwight Hale", "Dwight", "Superintendent / estimating")]
for i, (n, g, r) in enumerate(roster):
    cl.append([n, g, r, "502-555-%04d" % (2100 + i * 11)])
cl.append([])
cl.append(["TIME OFF"])
cl.cell(cl.max_row, 1).font = Font(bold=True)
cl.append(["Sal - vacation 8/26-8/28 (back Mon 8/31)"])
cl.append(["Brett - dr appt Tue 8/25 AM, in by 11"])
cl.column_dimensions["A"].width = 36
cl.column_dimensions["C"].width = 28

def site(tab, title, rows, notes=()):
    ws = wb.create_sheet(tab)
    ws["A1"] = title
    ws["A1"].font = Font(bold=True, size=12)
    ws.append([])
    ws.append(["Day", "Foreman", "Crew", "Notes"])
    for c in ws[3]:
        c.font = Font(bold=True, color="FFFFFFFF"); c.fill = PatternFill("solid", fgColor="FF595959")
    for d, r in zip(DAYS, rows):
        ws.append([d] + list(r))
        for c in ws[ws.max_row]:
            c.alignment = Alignment(wrap_text=True, vertical="top")
    ws.append([])
    for n in notes:
        ws.append([n])
    ws.column_dimensions["A"].width = 10
    ws.column_dimensions["B"].width = 12
    ws.column_dimensions["C"].width = 60
    ws.column_dimensions["D"].width = 40

RDC = "Jose I., Mario I., Luis, Terrell, Andy, Pete, Wes"
site("RDC", "RDC - Riverport Distribution Ctr - TPO reroof (180 sq)", [
    ("Hank", RDC + " + LaborMax x2", "crane 7am - load iso"),
    ("Hank", RDC + " + LaborMax x2", ""),
    ("Hank", RDC, ""),
    ("Hank", RDC, ""),
    ("Hank", RDC, "edge metal delivered"),
], ["LaborMax = temp agency laborers (2), Mon-Tue only"])
site("OMP", "OMP - Oxmoor Medical Plaza - mod bit, bldg B", [
    ("Rico", "Danny, Sal, Ike, Jon, Gil", ""),
    ("Rico", "Danny, Sal, Ike, Jon, Gil", ""),
    ("Rico", "Danny, Sal, Ike, Jon, Gil", "torch permit posted"),
    ("Rico", "Danny, Ike, Jon, Gil", ""),
    ("Rico", "Danny, Ike, Jon, Gil", "final walk w/ property mgr 2pm"),
])
site("JES", "JES - Jeffersontown Elementary - EPDM recover (gym + wing C)", [
    ("Tommy", "Brett, Nick, Ray, Kenny, Omar", "school starts 8/31 - must finish"),
    ("Tommy", "Brett, Nick, Ray, Kenny, Omar", ""),
    ("Tommy", "Brett, Nick, Ray, Kenny, Omar, Andy", "need extra hand for gym"),
    ("Tommy", "Brett, Nick, Ray, Omar", ""),
    ("Tommy", "Brett, Nick, Ray, Kenny, Omar", ""),
])
ws = wb.create_sheet("SERVICE")
ws["A1"] = "SERVICE / LEAK CALLS"
ws["A1"].font = Font(bold=True, size=12)
ws.append([])
ws.append(["Day", "Tech", "Call", "Notes"])
for c in ws[3]:
    c.font = Font(bold=True)
for r in [("Mon 8/24", "Lonnie", "Kroger Dixie Hwy - leak over produce", ""), ("Mon 8/24", "Eric", "Stonybrook Apts bldg 4 - inspection", ""),
          ("Tue 8/25", "Lonnie", "Baptist East MOB - drain clog", ""), ("Tue 8/25", "Eric", "Stonybrook Apts bldg 4 - repairs", ""),
          ("Wed 8/26", "Lonnie", "Shelbyville Rd Walgreens - RTU curb leak", ""), ("Wed 8/26", "Eric", "Stonybrook Apts bldg 4 - repairs", ""),
          ("Thu 8/27", "Lonnie", "St. Matthews Library - skylight", ""), ("Thu 8/27", "Eric", "Stonybrook Apts bldg 5 - inspection", ""),
          ("Fri 8/28", "Lonnie", "Kroger Dixie Hwy - recheck", ""), ("Fri 8/28", "Eric", "Stonybrook Apts bldg 5 - repairs", ""),
          ("Fri 8/28", "", "Norton Commons clubhouse - active leak, NEED 1", "called in Thu 4pm")]:
    ws.append(list(r))
ws.column_dimensions["C"].width = 44
ws = wb.create_sheet("YARD")
ws["A1"] = "YARD / OFFICE"
ws["A1"].font = Font(bold=True, size=12)
ws.append([])
ws.append(["Day", "Who", "What"])
for d in DAYS:
    ws.append([d, "Big Mike", "deliveries / yard"])
    ws.append([d, "Dwight", "estimating + site walks"])
ws.column_dimensions["C"].width = 30
wb.save("Roofing Schedule - wk 8-24-26.xlsx")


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
_pin("Roofing Schedule - wk 8-24-26.xlsx", "2026-08-21T21:00:00Z")
