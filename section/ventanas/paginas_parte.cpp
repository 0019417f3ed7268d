/*
 * Fills the pages that show a section's parts by copying the section's fields into the window's
 * controls. MuestraPartes first settles which tabs are visible, then writes the part count into
 * the section list, and last runs MuestraDatosParte for each page whose five controls are set.
 * That function branches on the part's kind letter and writes through the small helpers, so the
 * known kinds decide their own value rows and grid size. Parts and their points count from 1,
 * pages and list strings from 0.
 */
#include "section/ventanas/paginas_parte.hpp"

#include <string>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "section/dibujo_seccion.hpp"

namespace {

std::string numero(double x) { return formatea_real(3, 3, x); }

// Row `fila` (from 1) of the value list becomes clave = valor; missing rows are added empty.
void fija_fila(ui::ValueListEditor& lista, int fila, const std::string& clave,
               const std::string& valor) {
  while (lista.Strings.Count() < fila) lista.Strings.Add("");
  // Rows count from 1 and strings from 0, so fila must be at least 1; fila 2 on an empty list
  // first adds two empty strings and then fills index 1.
  lista.Strings[fila - 1] = clave + "=" + valor;
}

// The combo shows the text (selecting the item that holds it, when there is one).
void muestra_texto(ui::ComboBox& combo, const std::string& texto) {
  combo.ItemIndex = combo.Items.IndexOf(texto);
  // Written after the index so that the text still shows when no item holds it.
  combo.Text = texto;
}

// Sizes the grid and writes its title row.
void prepara_rejilla(ui::StringGrid& rejilla, int filas, const std::vector<std::string>& titulos) {
  rejilla.SetColCount(static_cast<int>(titulos.size()));
  rejilla.SetRowCount(filas);
  for (int c = 0; c < static_cast<int>(titulos.size()); ++c) rejilla.SetCell(c, 0, titulos[c]);
}

}  // namespace

void MuestraDatosParte(TSeccion& seccion, int n, ui::ComboBox& combo_tipo, ui::Image& imagen,
                       ui::ValueListEditor& lista_valores, ui::StringGrid& rejilla,
                       ui::ComboBox& combo_material) {
  // Only the texts are blanked and the rows stay, so a kind that fills one row leaves no value of
  // an earlier part in row 2.
  for (int i = 0; i < lista_valores.Strings.Count(); ++i) lista_valores.Strings[i] = "";

  if (n >= 1 && n <= seccion.datos.num_partes) {
    DibujaSeccion(seccion, imagen, n, 0.0, false, true, true, ui::clWhite, true, 0.2);
    const parte& p = seccion.datos.partes[n];
    const std::string prefijo = std::to_string(n) + " - ";
    bool conocida = true;
    switch (p.tipo) {
      case u'C':
      case u'c':
        muestra_texto(combo_tipo, prefijo + "Circular");
        fija_fila(lista_valores, 1, "Radio", numero(p.radio));
        prepara_rejilla(rejilla, 2, {"xc [m]", "yc [m]"});
        // The section's y and z appear under the titles x and y, here and in the point and bar
        // tables.
        rejilla.SetCell(0, 1, numero(p.yc));
        rejilla.SetCell(1, 1, numero(p.zc));
        break;
      case u'F':
      case u'f':
        muestra_texto(combo_tipo, prefijo + "Ficticio");
        fija_fila(lista_valores, 1, "Pivote C", "Parte Fict.");
        prepara_rejilla(rejilla, 2, {"y Pivote"});
        rejilla.SetCell(0, 1, numero(p.z[1]));
        break;
      case u'H':
      case u'X':
      case u'h':
      case u'x':
        muestra_texto(combo_tipo, prefijo + "XY");
        fija_fila(lista_valores, 1, "Nº Puntos XY", std::to_string(p.num_puntos));
        // Row 0 holds the titles, so 4 points need 5 rows and point i lands in row i.
        prepara_rejilla(rejilla, p.num_puntos + 1, {"Punto Nº", "X [m]", "Y [m]"});
        for (int i = 1; i <= p.num_puntos; ++i) {
          rejilla.SetCell(0, i, std::to_string(i));
          rejilla.SetCell(1, i, numero(p.y[i]));
          rejilla.SetCell(2, i, numero(p.z[i]));
        }
        break;
      case u'P':
      case u'p':
        muestra_texto(combo_tipo, prefijo + "Puntos");
        fija_fila(lista_valores, 1, "Nº Redondos", std::to_string(p.num_barras));
        fija_fila(lista_valores, 2, "Diámetro [mm]", formatea_real(4, 2, p.diametro * 1000.0));
        prepara_rejilla(rejilla, p.num_barras + 1, {"Barra Nº", "X [m]", "Y [m]"});
        for (int i = 1; i <= p.num_barras; ++i) {
          rejilla.SetCell(0, i, std::to_string(i));
          rejilla.SetCell(1, i, numero(p.y[i]));
          rejilla.SetCell(2, i, numero(p.z[i]));
        }
        break;
      case u'T':
      case u't':
        muestra_texto(combo_tipo, prefijo + "Trapecios");
        fija_fila(lista_valores, 1, "Nº Trapecios", std::to_string(p.num_trapecios));
        fija_fila(lista_valores, 2, "y sup [m]", numero(p.ysup));
        prepara_rejilla(rejilla, p.num_trapecios + 1,
                        {"Trapecio Nº", "Ancho Sup [m]", "Ancho Inf [m]", "Canto Nº [m]"});
        for (int i = 1; i <= p.num_trapecios; ++i) {
          rejilla.SetCell(0, i, std::to_string(i));
          rejilla.SetCell(1, i, numero(p.b_sup[i]));
          rejilla.SetCell(2, i, numero(p.b_inf[i]));
          rejilla.SetCell(3, i, numero(p.canto[i]));
        }
        break;
      default:
        conocida = false;  // other kinds show only the picture
    }
    // For any other kind the type combo, grid and material combo keep what they held before, as
    // they do when n is out of range.
    if (conocida) muestra_texto(combo_material, p.archivo_material);
  }

  // The page shows the part; editing happens in the grid and the value list.
  combo_tipo.Enabled = false;
  combo_material.Enabled = false;
  rejilla.Enabled = true;
  lista_valores.Enabled = true;
}

void MuestraPartes(TSeccion& seccion, VentanaPartes& ventana) {
  const int num_partes = seccion.datos.num_partes;
  if (ventana.control_paginas && ventana.paginas[0].hoja)
    ventana.control_paginas->SetActivePage(ventana.paginas[0].hoja);
  for (int i = 1; i <= kPaginasParte; ++i) {
    ui::TabSheet* hoja = ventana.paginas[i - 1].hoja;
    if (!hoja) continue;
    // With 30 parts all 25 tabs show and parts 26 to 30 have no page; with no parts every tab is
    // hidden.
    hoja->TabVisible = i <= num_partes;
    if (i <= num_partes) hoja->Caption = "Parte Nº" + std::to_string(i);
  }
  if (ventana.lista_seccion) {
    ui::ValueListEditor& lista = *ventana.lista_seccion;
    // The key is read before row 1 is overwritten, so its label survives and only the value
    // changes; an empty list gets an empty key.
    const std::string clave = lista.Strings.Count() >= 1 ? lista.Strings.Names(0) : std::string();
    fija_fila(lista, 1, clave, std::to_string(num_partes));
  }
  // Pages beyond num_partes are passed on too, which clears the values left there by a section
  // with more parts.
  for (int i = 1; i <= kPaginasParte; ++i) {
    PaginaParte& p = ventana.paginas[i - 1];
    if (p.combo_tipo && p.imagen && p.lista_valores && p.rejilla && p.combo_material)
      MuestraDatosParte(seccion, i, *p.combo_tipo, *p.imagen, *p.lista_valores, *p.rejilla,
                        *p.combo_material);
  }
}
