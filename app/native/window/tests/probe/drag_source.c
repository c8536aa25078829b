/* A small window far to the right of the application's that offers files to drag, as a file
 * manager would: a drag started on it carries their text/uri-list. Its program ends when its window
 * is closed or it is sent SIGTERM. usage: crewlark-drag-source FILE... */
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <string.h>

static GString* uri_list;

static void give_uris(GtkWidget* widget, GdkDragContext* context, GtkSelectionData* data, guint info, guint time,
                      gpointer user_data) {
    (void)widget, (void)context, (void)info, (void)time, (void)user_data;
    gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8, (const guchar*)uri_list->str,
                           (gint)uri_list->len);
}

static gboolean quit(gpointer user_data) {
    (void)user_data;
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv) || argc < 2) return 2;
    uri_list = g_string_new(NULL);
    for (int i = 1; i < argc; ++i) {
        gchar* uri = g_filename_to_uri(argv[i], NULL, NULL);
        if (uri == NULL) return 2;
        g_string_append(uri_list, uri);
        g_string_append(uri_list, "\r\n");
        g_free(uri);
    }
    GtkWidget* source = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(source), "drag source");
    gtk_window_set_default_size(GTK_WINDOW(source), 120, 120);
    gtk_window_move(GTK_WINDOW(source), 1400, 100);
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(box), gtk_label_new("drag me"));
    gtk_container_add(GTK_CONTAINER(source), box);
    static GtkTargetEntry targets[] = {{(gchar*)"text/uri-list", 0, 0}};
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 1, GDK_ACTION_COPY);
    g_signal_connect(box, "drag-data-get", G_CALLBACK(give_uris), NULL);
    g_signal_connect(source, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    g_unix_signal_add(SIGTERM, quit, NULL);
    gtk_widget_show_all(source);
    gtk_main();
    return 0;
}
