# Lista de asignaciones semanal - instalaciones eléctricas, Querétaro (Excel, fechas como fecha)
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Asignaciones 16-21 marzo.xlsx"
HEAD = PatternFill("solid", fgColor="FFC000")
FEST = PatternFill("solid", fgColor="F8CBAD")
thin = Side(style="thin", color="BFBFBF")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)
NAVE = "Parque Ind. Bernardo Quintana – Nave 14"
AUTO = "Planta Autopartes del Bajío (El Marqués)"
CLIN = "Clínica San José del Parque"
JUR = "Plaza Jurica – local 12"
OFI = "Oficina"
CSUR = "Oficinas Centro Sur – piso 3"
REF = "Fracc. El Refugio casa 45"
DIA = {16: "lunes", 17: "martes", 18: "miércoles", 19: "jueves", 20: "viernes", 21: "sábado"}
R = []
def a(d, who, obra, hora="", act="", veh="", obs=""):
    R.append((d, who, obra, hora, act, veh, obs))
a(16, "TODOS", "DÍA FESTIVO – natalicio de Benito Juárez (no se labora)")
for d in (17, 18, 19, 20):
    pass
# martes 17
a(17, "Ricardo Olvera", OFI, "8:00", "Cotizaciones / compras")
a(17, "Julio César Ramírez", NAVE, "7:00", "Subestación 500 kVA", "NP300 #1")
a(17, "Fernando Ugalde", NAVE, "7:00", "Subestación 500 kVA", "NP300 #1")
a(17, "Gustavo Reséndiz", AUTO, "7:00", "Tableros línea 3", "NP300 #2")
a(17, "Marco Antonio Pérez", AUTO, "7:00", "Tableros línea 3", "NP300 #2")
a(17, "Saúl Hernández", CLIN, "8:00", "Iluminación quirófanos", "Tornado #3")
a(17, "Ernesto Vega", CLIN, "8:00", "Iluminación quirófanos", "Tornado #3")
a(17, "Iván Rangel", NAVE, "7:00-13:00", "Charolas y cableado", "NP300 #1")
a(17, "Iván Rangel", CSUR, "14:00", "Levantamiento para cotización")
a(17, "Brenda Aguilar", JUR, "9:00", "Contactos y luminarias", "Tornado #4")
a(17, "Ángel Mejía (ayudante)", JUR, "9:00", "", "Tornado #4")
# miércoles 18
a(18, "Ricardo Olvera", OFI, "8:00")
a(18, "J. César Ramírez", NAVE, "7:00", "Subestación 500 kVA", "NP300 #1")
a(18, "Fernando Ugalde", NAVE, "7:00", "", "NP300 #1")
a(18, "Grupo Eléctrico Sierra (sub)", NAVE, "7:00", "Tendido media tensión")
a(18, "Gustavo Reséndiz", AUTO, "7:00", "Tableros línea 3", "NP300 #2")
a(18, "Gustavo Reséndiz", CLIN, "7:00", "Apoyo a Saúl")
a(18, "Marco Antonio Pérez", AUTO, "7:00", "", "NP300 #2")
a(18, "Saúl Hernández", CLIN, "8:00", "", "Tornado #3")
a(18, "Ernesto Vega", CLIN, "8:00", "", "Tornado #3")
a(18, "Iván Rangel", CSUR, "8:00", "Canalización piso 3")
a(18, "Brenda Aguilar", JUR, "9:00", "", "Tornado #4")
a(18, "Ángel Mejía (ayudante)", JUR, "9:00", "", "Tornado #4")
# jueves 19
a(19, "Ricardo Olvera", NAVE, "9:00", "Prueba de subestación con CFE")
a(19, "Julio C. Ramírez", NAVE, "7:00", "", "NP300 #1")
a(19, "Fernando Ugalde", NAVE, "7:00", "", "NP300 #1")
a(19, "Grupo Eléctrico Sierra (sub)", NAVE, "7:00", "Tendido media tensión")
a(19, "Gustavo Reséndiz", AUTO, "7:00", "", "NP300 #2")
a(19, "Marco Antonio Pérez", AUTO, "7:00", "", "NP300 #2")
a(19, "Saúl Hernández", CLIN, "8:00", "", "Tornado #3")
a(19, "Iván Rangel", CSUR, "8:00")
a(19, "Brenda Aguilar", "VACACIONES (19 y 20/03)")
a(19, "Ángel Mejía (ayudante)", JUR, "9:00", "Solo", "Tornado #4")
# viernes 20
a(20, "Ricardo Olvera", OFI, "8:00")
a(20, "J. César Ramírez", NAVE, "7:00", "", "NP300 #1")
a(20, "Fernando Ugalde", NAVE, "7:00", "", "NP300 #1")
a(20, "Gustavo Reséndiz", AUTO, "7:00", "", "NP300 #2")
a(20, "Marco Antonio Pérez", AUTO, "7:00", "Entrega línea 3", "NP300 #2")
a(20, "Saúl Hernández", CLIN, "8:00", "", "Tornado #3")
a(20, "Ernesto Vega", CLIN, "8:00", "", "Tornado #3")
a(20, "Iván Rangel", CSUR, "8:00")
a(20, "Brenda Aguilar", JUR, "9:00", "", "Tornado #4")
a(20, "Ángel Mejía (ayudante)", JUR, "9:00", "", "Tornado #4")
a(20, "POR ASIGNAR", REF, "8:00", "Acometida y medidor", "", "Cita CFE 8:00 – no cancelar")
# sábado 21
a(21, "Julio César Ramírez", NAVE, "7:00-13:00")
a(21, "Fernando Ugalde", NAVE, "7:00-13:00")
a(21, "Iván Rangel", CSUR, "8:00-13:00")
a(21, "Ángel Mejía (ayudante)", JUR, "8:00-13:00")
a(21, "RESTO DEL PERSONAL", "descansa (sábado)")


def stable(path, when=(2026, 3, 13, 18, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Asignaciones"
ws["A1"] = "ELECTRO INSTALACIONES QUERETANAS — Asignación de personal"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Semana del 16 al 21 de marzo de 2026"
hdr = ["Fecha", "Día", "Técnico", "Obra / Cliente", "Hora entrada", "Actividad", "Vehículo", "Observaciones"]
for j, h in enumerate(hdr):
    c = ws.cell(row=4, column=1 + j, value=h)
    c.font = Font(bold=True); c.fill = HEAD; c.border = BOX
r = 5
for d, who, obra, hora, act, veh, obs in R:
    vals = [datetime.datetime(2026, 3, d), DIA[d], who, obra, hora or None, act or None, veh or None, obs or None]
    for j, v in enumerate(vals):
        c = ws.cell(row=r, column=1 + j, value=v)
        c.border = BOX
        if j == 0:
            c.number_format = "dd/mm/yyyy"
        if d == 16:
            c.fill = FEST
    r += 1
ws.auto_filter.ref = f"A4:H{r - 1}"
widths = [12, 11, 30, 42, 12, 30, 12, 30]
for j, w in enumerate(widths):
    ws.column_dimensions["ABCDEFGH"[j]].width = w
ws.freeze_panes = "A5"
wb.properties.creator = "Karla Jiménez"
wb.properties.created = datetime.datetime(2026, 1, 12, 8, 0, 0)
wb.properties.modified = datetime.datetime(2026, 3, 13, 18, 0, 0)
wb.save(OUT)
stable(OUT)
