# Rol de turnos quincenal - empresa de limpieza hospitalaria, Zapopan, Jal. (Excel)
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter

OUT = "ROL TURNOS 23DIC24-05ENE25.xlsx"
DAYS = [datetime.date(2024, 12, 23) + datetime.timedelta(n) for n in range(14)]
FEST = {datetime.date(2024, 12, 25), datetime.date(2025, 1, 1)}
LETRA = ["L", "M", "Mi", "J", "V", "S", "D"]
ROJO = PatternFill("solid", fgColor="FF9999")
AMAR = PatternFill("solid", fgColor="FFF2CC")
AZUL = PatternFill("solid", fgColor="DDEBF7")
GRIS = PatternFill("solid", fgColor="D9D9D9")
thin = Side(style="thin", color="A6A6A6")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)

# (sección, [(APELLIDO1, APELLIDO2, NOMBRES, turno_base, descansos(idx 0-13), {idx: código})])
AREAS = [
 ("URGENCIAS", "URG", [
   ("GONZÁLEZ", "RAMÍREZ", "MARÍA GUADALUPE", "M", (0, 7), {}),
   ("HERNÁNDEZ", "LÓPEZ", "JUANA", "M", (1, 8), {}),
   ("MARTÍNEZ", "CRUZ", "ROSA MARÍA", "M", (2, 9), {}),
   ("LÓPEZ", "GARCÍA", "VERÓNICA", "T", (3, 10), {}),
   ("PÉREZ", "SÁNCHEZ", "ARACELI", "T", (4, 11), {}),
   ("GARCÍA", "FLORES", "JOSÉ LUIS", "T", (5, 12), {}),
   ("RODRÍGUEZ", "MORALES", "MA. DE LOURDES", "N", (6, 13), {}),
   ("SÁNCHEZ", "REYES", "MIGUEL ÁNGEL", "N", (0, 8), {}),
   ("RAMÍREZ", "JIMÉNEZ", "BLANCA ESTELA", "N", (2, 10), {}),
 ]),
 ("QUIRÓFANOS", "QX", [
   ("FLORES", "TORRES", "PATRICIA", "M", (3, 11), {}),
   ("CRUZ", "VARGAS", "ALEJANDRA", "M", (4, 12), {0: "VAC", 1: "VAC", 2: "VAC"}),
   ("MORALES", "DÍAZ", "SILVIA", "M", (5, 13), {}),
   ("REYES", "CASTILLO", "NORMA ANGÉLICA", "T", (6, 7), {}),
   ("TORRES", "MENDOZA", "GABRIELA", "T", (1, 9), {}),
   ("JIMÉNEZ", "AGUILAR", "FRANCISCO", "T", (2, 8), {}),
   ("VARGAS", "ORTIZ", "LETICIA", "N", (3, 12), {}),
   ("DÍAZ", "MORENO", "CLAUDIA", "N", (4, 10), {}),
   ("CASTILLO", "RUIZ", "JAVIER", "N", (5, 11), {}),
 ]),
 ("HOSPITALIZACIÓN 2º PISO", "H2", [
   ("MENDOZA", "GUTIÉRREZ", "MARTHA ALICIA", "M", (6, 13), {10: "INC", 11: "INC"}),
   ("PÉREZ", "LUNA", "ROSA", "M", (2, 9), {}),
   ("ORTIZ", "CHÁVEZ", "ELIZABETH", "M", (1, 10), {}),
   ("MORENO", "RAMOS", "ADRIANA", "T", (2, 11), {}),
   ("RUIZ", "HERRERA", "MARISOL", "T", (3, 13), {}),
   ("GUTIÉRREZ", "MEDINA", "JORGE", "T", (4, 8), {}),
   ("CHÁVEZ", "ROMERO", "CECILIA", "N", (5, 12), {}),
   ("RAMOS", "VÁZQUEZ", "TERESA", "N", (6, 7), {}),
   ("HERRERA", "DOMÍNGUEZ", "YOLANDA", "N", (0, 10), {}),
 ]),
 ("HOSPITALIZACIÓN 3ER PISO", "H3", [
   ("MEDINA", "SOTO", "MARÍA DEL CARMEN", "M", (1, 11), {}),
   ("ROMERO", "SALAZAR", "GLORIA", "M", (2, 12), {}),
   ("VÁZQUEZ", "ROJAS", "ISABEL", "M", (3, 7), {10: ""}),
   ("DOMÍNGUEZ", "CONTRERAS", "ANA LILIA", "T", (4, 13), {}),
   ("SOTO", "GUERRERO", "LAURA", "T", (5, 9), {}),
   ("SALAZAR", "ESTRADA", "RICARDO", "T", (6, 8), {}),
   ("ROJAS", "NAVARRO", "SUSANA", "N", (0, 11), {}),
   ("CONTRERAS", "DELGADO", "MÓNICA", "N", (1, 12), {0: "VAC", 1: "VAC", 2: "VAC", 3: "VAC", 4: "VAC"}),
   ("GUERRERO", "CAMPOS", "ERIKA", "N", (2, 13), {}),
 ]),
 ("CONSULTA EXTERNA", "CE", [
   ("ESTRADA", "LUNA", "MARÍA ELENA", "M", (), {}),
   ("NAVARRO", "CORTÉS", "DOLORES", "M", (), {}),
   ("DELGADO", "IBARRA", "GRACIELA", "M", (), {4: "P"}),
   ("CAMPOS", "MEJÍA", "ANTONIA", "T", (), {}),
   ("CORTÉS", "PADILLA", "OFELIA", "T", (), {}),
   ("IBARRA", "LARA", "RAFAEL", "T", (), {}),
 ]),
 ("ÁREAS COMUNES Y EXTERIORES", "AC", [
   ("MEJÍA", "ACOSTA", "JUAN MANUEL", "M", (3, 10), {}),
   ("PADILLA", "ZAMORA", "ROBERTO", "M", (4, 11), {1: ""}),
   ("LARA", "BECERRA", "EFRAÍN", "M", (5, 12), {}),
   ("ACOSTA", "VELASCO", "PEDRO", "T", (6, 13), {}),
   ("ZAMORA", "OROZCO", "SERGIO", "T", (0, 7), {}),
   ("BECERRA", "ARELLANO", "RAÚL", "N", (1, 8), {}),
   ("VELASCO", "MUÑOZ", "ARTURO", "N", (2, 9), {}),
 ]),
 ("TORRE MÉDICA PROVIDENCIA", "TMP", [
   ("OROZCO", "VILLA", "MARICELA", "M", (), {0: "VAC", 1: "VAC", 3: "VAC", 4: "VAC", 5: "VAC"}),
   ("ARELLANO", "PONCE", "SANDRA", "M", (), {1: "VAC", 3: "VAC", 4: "VAC", 5: "VAC", 7: "VAC", 8: "VAC"}),
   ("VILLA", "ESPINOZA", "JUDITH", "M", (3, 11), {}),
   ("PÉREZ", "LUNA", "ROSA", "", (), {0: "T", 1: "T", 4: "T", 7: "M", 8: "T"}),
   ("POR CUBRIR", "", "", "", (), {3: "M"}),
 ]),
 ("CUBRETURNOS (VOLANTES)", "VOL", [
   ("PONCE", "GALLEGOS", "GUADALUPE", "", (), dict(enumerate(["M-QX", "M-QX", "M-QX", "D", "M-URG", "M-H3", "M-H3", "M-H2", "M-H2", "D", "M-H3", "M-H3", "M-AC", "M-AC"]))),
   ("ESPINOZA", "CERVANTES", "MARCO ANTONIO", "", (), dict(enumerate(["T-AC", "D", "T-H2", "T-H2", "T-URG", "T-URG", "T-QX", "T-QX", "D", "T-H3", "T-H3", "T-URG", "T-URG", "T-H2"]))),
   ("GALLEGOS", "PACHECO", "ELVIA", "", (), dict(enumerate(["N-H3", "N-H3", "N-H3", "N-H3", "N-H3", "D", "N-URG", "N-URG", "N-QX", "N-QX", "D", "N-H2", "N-H2", "N-H2"]))),
   ("CERVANTES", "SOLÍS", "HUGO", "", (), dict(enumerate(["M-URG", "M-URG", "D", "M-AC", "M-AC", "M-URG / M-QX", "M-QX", "D", "M-URG", "M-URG", "M-QX", "M-QX", "M-H2", "M-H2"]))),
   ("PACHECO", "RIVERA", "ROCÍO", "", (), dict(enumerate(["T-QX", "T-QX", "T-QX", "D", "T-H3", "T-H3", "T-H3", "T-AC", "T-AC", "T-AC", "D", "T-H3", "T-H3", "T-QX"]))),
 ]),
 ("SUPERVISIÓN", "SUP", [
   ("SOLÍS", "RIVERA", "MARÍA TERESA", "M", (6, 13), {}),
   ("RIVERA", "GALINDO", "ENRIQUE", "T", (5, 12), {}),
 ]),
]

def stable(path, when=(2024, 12, 20, 12, 5, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)

def code_for(area, base, rest, over, i):
    if i in over:
        return over[i]
    d = DAYS[i]
    if area in ("CE", "TMP") and (d.weekday() == 6 or d in FEST):
        return "CERR"
    if i in rest:
        return "D"
    return base

wb = Workbook()
ws = wb.active
ws.title = "Rol 23dic-05ene"
ws["A1"] = "SERVICIOS INTEGRALES DE LIMPIEZA DE OCCIDENTE, S.A. DE C.V."
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "ROL DE TURNOS — Contrato Clínica Hospital Santa Fe (Zapopan) y Torre Médica Providencia"
ws["A2"].font = Font(bold=True)
ws["A3"] = "Periodo: 23 de diciembre de 2024 al 5 de enero de 2025"
FC = 4  # first day column (D)
ws.cell(row=5, column=FC, value="DICIEMBRE 2024")
ws.merge_cells(start_row=5, start_column=FC, end_row=5, end_column=FC + 8)
ws.cell(row=5, column=FC + 9, value="ENERO 2025")
ws.merge_cells(start_row=5, start_column=FC + 9, end_row=5, end_column=FC + 13)
for col in (FC, FC + 9):
    ws.cell(row=5, column=col).alignment = Alignment(horizontal="center")
    ws.cell(row=5, column=col).font = Font(bold=True)
for c, h in ((1, "No."), (2, "NOMBRE"), (3, "PUESTO")):
    ws.cell(row=7, column=c, value=h).font = Font(bold=True)
for i, d in enumerate(DAYS):
    a = ws.cell(row=6, column=FC + i, value=LETRA[d.weekday()])
    b = ws.cell(row=7, column=FC + i, value=d.day)
    for c in (a, b):
        c.alignment = Alignment(horizontal="center"); c.font = Font(bold=True)
        if d in FEST:
            c.fill = ROJO
    ws.column_dimensions[get_column_letter(FC + i)].width = 7
TOTCOL = FC + 14
ws.cell(row=7, column=TOTCOL, value="TURNOS").font = Font(bold=True)
ws.column_dimensions["A"].width = 5
ws.column_dimensions["B"].width = 40
ws.column_dimensions["C"].width = 13

r = 8
n = 0
per_day = {k: [0] * 14 for k in "MTN"}
for title, area, people in AREAS:
    c = ws.cell(row=r, column=1, value=title)
    c.font = Font(bold=True)
    for col in range(1, TOTCOL + 1):
        ws.cell(row=r, column=col).fill = AZUL
    r += 1
    for a1, a2, nom, base, rest, over in people:
        placeholder = a1 == "POR CUBRIR"
        if not placeholder:
            n += 1
            ws.cell(row=r, column=1, value=n)
        name = "POR CUBRIR" if placeholder else f"{a1} {a2} {nom}"
        ws.cell(row=r, column=2, value=name)
        puesto = {"SUP": "Supervisor(a)", "AC": "Operario", "VOL": "Cubreturnos"}.get(area, "Afanador(a)")
        if area == "TMP" and a1 == "PÉREZ":
            puesto = "Afanadora (tiempo extra)"
        if placeholder:
            puesto = ""
        ws.cell(row=r, column=3, value=puesto)
        tot = 0
        for i in range(14):
            if area == "TMP" and (a1 == "PÉREZ" or placeholder):
                v = over.get(i)
            else:
                v = code_for(area, base, rest, over, i)
            cell = ws.cell(row=r, column=FC + i, value=v or None)
            cell.alignment = Alignment(horizontal="center")
            cell.border = BOX
            if v in ("VAC",):
                cell.fill = AMAR
            if v and v[0] in "MTN" and v != "CERR":
                tot += 1
                if not placeholder:
                    per_day[v[0]][i] += 1
        ws.cell(row=r, column=TOTCOL, value=tot).alignment = Alignment(horizontal="center")
        r += 1
r += 1
for k, lab in (("M", "TOTAL MATUTINO"), ("T", "TOTAL VESPERTINO"), ("N", "TOTAL NOCTURNO")):
    ws.cell(row=r, column=2, value=lab).font = Font(bold=True)
    for i in range(14):
        ws.cell(row=r, column=FC + i, value=per_day[k][i]).font = Font(bold=True)
    r += 1
r += 1
leyenda = [
    "CLAVES:  M = matutino 7:00-15:00   T = vespertino 15:00-23:00   N = nocturno 23:00-7:00 (entra el día indicado)",
    "D = descanso   VAC = vacaciones   INC = incapacidad IMSS   P = permiso   CERR = área cerrada (domingos y festivos en Consulta Externa y Torre Médica)",
    "Volantes: turno-área  (URG urgencias, QX quirófanos, H2 / H3 hospitalización, AC áreas comunes)",
    "Rojo = día festivo oficial (25 dic y 1 ene): se paga doble a quien le toque turno",
    "",
    "OBSERVACIONES:",
    "- Incapacidad: Martha Alicia Mendoza del 2 al 8 de enero (IMSS). Ver con supervisión quién cubre.",
    "- Rosa Pérez hace tiempo extra en Torre Médica por la tarde los días marcados (además de su turno en 2º piso).",
    "- Torre Médica: Maricela y Sandra de vacaciones; se busca cubreturnos para el jueves 26.",
    "- Cena de fin de año para el personal de noche el 31 a las 22:00 en comedor.",
    "Elaboró: Lic. Teresa Solís (supervisión)      Autorizó: Ing. Enrique Rivera",
]
for t in leyenda:
    ws.cell(row=r, column=2, value=t or None)
    r += 1
ws.freeze_panes = "D8"
ws.print_title_rows = "5:7"

wb.properties.creator = "Teresa Solís"
wb.properties.created = datetime.datetime(2024, 12, 16, 9, 0, 0)
wb.properties.modified = datetime.datetime(2024, 12, 20, 12, 5, 0)
wb.save(OUT)
stable(OUT)
