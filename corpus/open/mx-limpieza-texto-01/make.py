# Programa de la semana escrito por la supervisora en el Bloc de notas (Cancún) - .txt con CRLF
OUT = "programa semana 14-19 dic.txt"
TEXT = """LIMPIEZA CARIBE - PROGRAMA SEMANA 14 AL 19 DIC 2026
(lo escribio Lety, cualquier cambio me marcan 998 112 3344)

LUN 14/12
- Ofic. Yucatan Tours 7am: Rosy y Gaby
- Villa Coral 3 salida/entrada 11am-3pm: Mari y Yadira
- Condominio Arrecife 204 11am: Fany
- Lavanderia: Kari todo el dia

MAR 15/12
- Ofic. Yucatan Tours 7am: Rosy y Gaby
- Casa Tortugas (Pto Morelos) limpieza profunda 9am: Mari, Yadira y Fany
- Lavanderia: Kari

MIER 16/12
- Ofic. Yucatan Tours 7am: Rosy
- Depto Malecon Tajamar 12B 10am: Gaby y Kari
- Villa Coral 3 repaso 10am: Mari
- Condominio Arrecife 204 salida 11am / entrada 4pm: Yadira
  (Fany descansa)

JUE 17/12
- Ofic. Yucatan Tours 7am: Rosy y Gaby
- Casa Tortugas 9am: Mari y Yadira
- Lavanderia: Kari, Fany

VIE 18/12
- Ofic. Yucatan Tours 7am: Rosy y Gaby
- Villa Coral 3 salida/entrada 11am-3pm: Mari y Yadira
- Condominio Arrecife 204 11am: Fany
- Lavanderia: Kari

SAB 19/12 (medio dia)
- Ofic. Yucatan Tours 8am: Rosy
- Villa Coral 3 entrada: Mari
- Lavanderia: Kari y Fany
  (Yadira y Gaby descansan)

OJO: Gaby sale de vacaciones el viernes 18 (regresa el 4 de enero)
La camioneta la trae Yadira toda la semana.

Personal: Maria Chan (Mari), Yadira Canul, Rosa Dzib (Rosy), Gabriela Uc (Gaby), Estefania May (Fany), Karina Pech (Kari)
"""
with open(OUT, "w", encoding="utf-8", newline="\r\n") as f:
    f.write(TEXT)
