# San Antonio landscaping company - one tab per crew for the same week (bilingual), Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Crews Week of April 6 2026.xlsx"
HEAD = PatternFill("solid", fgColor="A9D08E")
RAIN = PatternFill("solid", fgColor="9BC2E6")
thin = Side(style="thin", color="999999")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
DAYS = ["Lunes / Monday 4/6", "Martes / Tuesday 4/7", "Miércoles / Wednesday 4/8", "Jueves / Thursday 4/9", "Viernes / Friday 4/10"]

CREWS = [
 ("Cuadrilla 1", "CUADRILLA 1 / CREW 1 — Mantenimiento / Maintenance route", 'Mayordomo / Foreman: Jesús "Chuy" Garza — Troca / Truck #4 + trailer',
  ["Chuy, Beto, Memo, Kevin", "Chuy, Beto, Memo, Kevin", "Chuy, Beto, Kevin", "Chuy, Beto, Kevin", "Chuy, Beto, Memo, Kevin"],
  [["1. Oak Hills HOA - entradas / entrances", "2. -> Smith res. - 4411 Vance Jackson Rd", "3. -> Stone Oak Dental - front beds"],
   ["RAINED OUT / LLUVIA - no mowing", "Yard / Patio - servicio a mowers & trimmers"],
   ["1. Dominion Ridge HOA", "2. -> Garcia res. - 26 Champions Run"],
   ["1. Vista Del Norte Apts", "2. -> Oak Hills HOA - common areas"],
   ["1. Smith res. (rain makeup)", "2. -> Garcia res. - cleanup"]]),
 ("Cuadrilla 2", "CUADRILLA 2 / CREW 2 — Instalaciones / Installs", 'Mayordomo / Foreman: Rogelio "Roy" Treviño — Troca / Truck #2',
  ["Roy, JP, Efrén, Luis, Ángel", "Roy, JP, Efrén, Luis, Ángel", "Roy, JP, Efrén, Luis, Ángel", "Roy, JP, Luis", "Roy, JP, Efrén, Luis, Ángel, Ismael, Tomás"],
  [["Hernandez backyard - 118 Rosewood Ln, Alamo Heights (patio + sod)"],
   ["Hernandez backyard - lluvia: trabajar en pérgola / rain: work on pergola"],
   ["Hernandez backyard - patio pavers"],
   ["Hernandez backyard", "Tree Masters (sub) - poda / trim oaks 8am"],
   ["Hernandez backyard - sod delivery 7am (Alamo Sod)"]]),
 ("Cuadrilla 3 - Riego", "CUADRILLA 3 / CREW 3 — Riego / Irrigation", "Licensed irrigator: Daniel (Danny) Flores — Troca / Truck #6",
  ["Danny, Ismael, Tomás", "Danny, Ismael, Tomás", "Danny, Ismael, Tomás, Memo, Kevin", "Danny, Ismael, Tomás (llega 11am - dentista), Ángel", "TBD / por confirmar"],
  [["Stone Oak Dental - backflow test", "-> Vista Del Norte Apts - zone 4 leak"],
   ["Dominion Ridge HOA - controller (rain sensor)"],
   ["Stone Oak Dental - replace valves"],
   ["Alamo Heights Church - sprinkler repair", "-> Vista Del Norte Apts"],
   ["Alamo Heights Church - sprinkler repair (terminar / finish)"]]),
]


def stable(path, when=(2026, 4, 3, 16, 30, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
wb.remove(wb.active)
for tab, title, sub, crew, jobs in CREWS:
    ws = wb.create_sheet(tab)
    ws["A1"] = title; ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "Semana del / Week of April 6, 2026"
    ws["A3"] = sub
    ws.cell(row=5, column=1, value="")
    for j, d in enumerate(DAYS):
        c = ws.cell(row=5, column=2 + j, value=d)
        c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
        c.alignment = Alignment(horizontal="center", wrap_text=True)
        ws.column_dimensions["BCDEF"[j]].width = 34
    ws.column_dimensions["A"].width = 20
    ws.cell(row=6, column=1, value="Equipo / Crew").font = Font(bold=True)
    for j, v in enumerate(crew):
        c = ws.cell(row=6, column=2 + j, value=v); c.border = BOX
        c.alignment = Alignment(wrap_text=True)
    nrows = max(len(x) for x in jobs)
    for k in range(3):
        ws.cell(row=7 + k, column=1, value=f"Trabajo / Job {k + 1}").font = Font(bold=True)
        for j in range(5):
            v = jobs[j][k] if k < len(jobs[j]) else None
            c = ws.cell(row=7 + k, column=2 + j, value=v)
            c.border = BOX; c.alignment = Alignment(wrap_text=True)
            if v and v.startswith("RAINED OUT"):
                c.fill = RAIN
    ws.cell(row=11, column=1, value="Notas / Notes").font = Font(bold=True)
ws = wb["Cuadrilla 1"]
ws["B11"] = "Si llueve el martes, mowing pasa al viernes / if rain Tue, mowing moves to Fri"
ws = wb["Cuadrilla 3 - Riego"]
ws["F11"] = "Danny en clase el viernes - ver Notas"

n = wb.create_sheet("Notas")
lines = [
    "NOTAS / NOTES — semana / week of 4/6/2026",
    "",
    "Tiempo libre / Time off:",
    "  Memo - vacaciones jueves y viernes / off Thu & Fri (boda en Monterrey)",
    "  Danny - viernes: clase CE irrigador (TCEQ) todo el día / Friday: irrigator CE class all day",
    "",
    "Troca / Truck #2 al taller el miércoles en la tarde (llantas) - Roy usa la #5",
    "Chuy de guardia / on call el fin de semana (storm cleanup)",
    "",
    "LISTA / CREW LIST",
]
for i, t in enumerate(lines, 1):
    n.cell(row=i, column=1, value=t or None)
n["A1"].font = Font(bold=True)
crew_list = [("Nombre / Name", "Le dicen / Goes by", "Cel / Cell"),
             ("Jesús Garza", "Chuy", "(210) 555-0141"), ("Alberto Ramos", "Beto", "(210) 555-0142"),
             ("Guillermo Salinas", "Memo", "(210) 555-0143"), ("Kevin Ortiz", "Kevin", "(210) 555-0144"),
             ("Rogelio Treviño", "Roy", "(210) 555-0145"), ("Juan Pablo Martínez", "JP", "(210) 555-0146"),
             ("Efrén Cantú", "Efrén", "(210) 555-0147"), ("Luis Vela", "Luis", "(210) 555-0148"),
             ("Ángel Luna", "Ángel", "(210) 555-0149"), ("Daniel Flores", "Danny", "(210) 555-0150"),
             ("Ismael Perales", "Ismael", "(210) 555-0151"), ("Tomás Rivera", "Tomás", "(210) 555-0152")]
for i, row in enumerate(crew_list):
    for j, v in enumerate(row):
        n.cell(row=11 + i, column=1 + j, value=v).font = Font(bold=(i == 0))
n.column_dimensions["A"].width = 70
n.column_dimensions["B"].width = 18
n.column_dimensions["C"].width = 16

wb.properties.creator = "Diana (office)"
wb.properties.created = datetime.datetime(2026, 1, 5, 8, 0, 0)
wb.properties.modified = datetime.datetime(2026, 4, 3, 16, 30, 0)
wb.save(OUT)
stable(OUT)
