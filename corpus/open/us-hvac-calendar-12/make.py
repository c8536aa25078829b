# Heartland Heating & Air - techs' shared Google Calendar, exported to CSV by the office's sync tool.
import csv

HDR = ["Subject", "Start Date", "Start Time", "End Date", "End Time", "All Day Event", "Description", "Location", "Private"]
def e(subj, sd, st="", et="", ed=None, allday=False, desc="", loc=""):
    return [subj, sd, st, ed or sd, et, "True" if allday else "False", desc, loc, "False"]

T, W, TH, FR = "09/08/2026", "09/09/2026", "09/10/2026", "09/11/2026"
rows = [
    e("LABOR DAY - SHOP CLOSED", "09/07/2026", allday=True),
    e("ON CALL - Bill", "09/07/2026", allday=True, desc="after-hours phone forwarded to Bill's cell"),
    # Tue
    e("Ramon - PM - Hy-Vee #1412 (8 RTUs)", T, "7:00 AM", "3:00 PM", desc="maintenance agreement, filters + belts on truck",
      loc="Hy-Vee, 6150 N Oak Trafficway, Gladstone, MO"),
    e("Bill - no cool - Henning res", T, "8:00 AM", "10:00 AM", loc="812 W 67th Ter, Kansas City, MO"),
    e("Bill - Lopez res - furnace tune-up", T, "10:30 AM", "12:00 PM", loc="4410 Belleview Ave, Kansas City, MO"),
    e("Bill - Crossroads Dental - split system", T, "1:00 PM", "3:00 PM", loc="1800 Baltimore Ave, Kansas City, MO"),
    e("Kenny/Matt - INSTALL Brookside - Walsh 3T heat pump (day 1)", T, "7:30 AM", "4:00 PM",
      loc="6320 Brookside Blvd, Kansas City, MO"),
    e("Lashonda - warranty - Oak Park Apts #214", T, "8:00 AM", "9:30 AM", loc="Oak Park Apts, 9600 W 95th St, Overland Park, KS"),
    e("Lashonda - Oak Park Apts #310", T, "10:00 AM", "11:30 AM", loc="Oak Park Apts, 9600 W 95th St, Overland Park, KS"),
    # Wed
    e("Ramon - PM - Hy-Vee #1412 (cont)", W, "7:00 AM", "11:00 AM"),
    e("Ramon - Sunflower Church - boiler check", W, "12:30 PM", "2:30 PM", loc="Sunflower Community Church, Mission, KS"),
    e("Bill - Nguyen res no cool", W, "8:00 AM", "10:00 AM", loc="7715 Jefferson St, Kansas City, MO"),
    e("Bill - Patel res - thermostat", W, "9:00 AM", "11:00 AM", loc="215 E 55th St, Kansas City, MO"),
    e("Kenny/Matt - INSTALL Brookside - Walsh 3T heat pump (day 2)", W, "7:30 AM", "4:00 PM"),
    e("Lashonda - SICK", W, allday=True),
    # Thu
    e("Ramon - dentist", TH, "8:00 AM", "9:30 AM"),
    e("Ramon - Hy-Vee #1388 PM", TH, "10:00 AM", "3:00 PM", loc="Hy-Vee, 7620 Troost Ave, Kansas City, MO"),
    e("Bill - Kessler res - heat pump not heating", TH, "8:00 AM", "10:00 AM"),
    e("Bill - Ortega res - duct cleaning est.", TH, "1:00 PM", "2:00 PM"),
    e("Kenny - Walsh startup + checkout", TH, "8:00 AM", "11:00 AM"),
    e("Kenny - Trinh res - no cool", TH, "12:00 PM", "2:00 PM"),
    e("Lashonda - Oak Park Apts #118, #122", TH, "8:00 AM", "12:00 PM"),
    e("Lashonda - PM - Westport Office Ctr", TH, "1:00 PM", "4:00 PM", loc="4050 Pennsylvania Ave, Kansas City, MO"),
    # Fri
    e("Ramon PTO", FR, allday=True),
    e("Ramon - Hy-Vee #1388 PM (finish)", FR, "7:00 AM", "11:00 AM"),
    e("Bill - Henning follow-up", FR, "8:00 AM", "9:00 AM"),
    e("Bill - Ortega res - duct cleaning", FR, "10:00 AM", "2:00 PM"),
    e("Kenny/Matt - INSTALL Raytown - Booker furnace + coil", FR, "7:30 AM", "4:00 PM", loc="9904 E 63rd St, Raytown, MO"),
    e("Lashonda - Westport Office Ctr PM (cont)", FR, "8:00 AM", "12:00 PM"),
    e("NEEDS TECH - Delgado res no cool (callback)", FR, "1:00 PM", "3:00 PM", desc="callback from 8/28, cust home after 1",
      loc="3312 Wyoming St, Kansas City, MO"),
]
with open("heartland-techs-calendar.csv", "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f, lineterminator="\n")
    w.writerow(HDR)
    w.writerows(rows)
