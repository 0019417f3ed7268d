// Writers of grids as tab-separated text and HTML pages.
//
// Both converters read the rows from a copy of the grid's dataset (its stored records, filter text
// and filtered switch), so the grid's own cursor never moves.

#include "report/ventanas/html_rejillas.hpp"

#include <memory>
#include <vector>

#include "common/texto.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace {

// A private copy of the grid's dataset with its filter; nullptr when the grid shows no dataset.
std::unique_ptr<ui::DataSet> copia_conjunto(const ui::DBGrid& rejilla) {
  ui::DataSet* origen = rejilla.conjunto();
  if (origen == nullptr) return nullptr;
  ui::PaqueteDatos paquete = origen->Data();
  if (paquete.campos.empty()) return nullptr;
  auto copia = std::make_unique<ui::DataSet>();
  copia->SetData(paquete);
  copia->SetFilter(origen->Filter());
  copia->SetFiltered(origen->Filtered());
  copia->First();
  return copia;
}

std::string palabra_alineacion(ui::AlineacionTexto a) {
  std::string texto;
  texto_alineacion(static_cast<int>(a), texto);
  return texto;
}

// A text of a cell or a caption as it goes into the table.
std::string texto_celda(std::string_view texto) { return espacios_a_nbsp(escapa_html(texto)); }

}  // namespace

ui::Cadenas convierte_dbgrid_a_texto(const ui::DBGrid& rejilla) {
  ui::Cadenas lineas;
  const std::vector<int> visibles = rejilla.columnas_visibles();
  if (rejilla.Options.dgTitles) {
    std::string linea;
    for (int c : visibles) linea += rejilla.Columns[c].titulo() + "\t";
    lineas.Add(linea);
  }
  const std::unique_ptr<ui::DataSet> copia = copia_conjunto(rejilla);
  if (!copia) return lineas;
  const int registros = copia->RecordCount();
  for (int r = 0; r < registros; ++r) {
    std::string linea;
    for (int c : visibles)
      linea += copia->FieldByName(rejilla.Columns[c].FieldName).AsString() + "\t";
    lineas.Add(linea);
    copia->Next();
  }
  return lineas;
}

void convierte_dbgrid_a_html(const ui::DBGrid& rejilla, std::string& estilo, std::string& tabla) {
  estilo.clear();
  tabla.clear();
  const std::vector<int> visibles = rejilla.columnas_visibles();
  const bool titulos = rejilla.Options.dgTitles;

  // Table head and header row.
  if (rejilla.Options.dgColLines && rejilla.Options.dgRowLines)
    tabla += "<Table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">\r\n";
  else
    tabla += "<Table border=\"0\">\r\n";
  if (titulos) {
    tabla += std::string("<tr class=\"") + kClaseCabecera + "\">";
    for (int c : visibles) {
      const ui::Columna& col = rejilla.Columns[c];
      tabla += "<th width=\"" + entero_a_texto(col.Width) + "\" Align=\"" +
               palabra_alineacion(col.Title.Alignment) + "\">" + texto_celda(col.titulo()) +
               "</th>";
    }
    tabla += "</tr>\r\n";
  }

  // Rows.
  if (const std::unique_ptr<ui::DataSet> copia = copia_conjunto(rejilla)) {
    std::vector<std::string> campos;
    for (int i = 0; i < copia->FieldCount(); ++i) campos.push_back(copia->Fields[i].FieldName());
    const int registros = copia->RecordCount();
    for (int r = 0; r < registros; ++r) {
      tabla += "<tr>";
      for (int c : visibles) {
        const ui::Columna& col = rejilla.Columns[c];
        tabla += std::string("<td class=\"") + kPrefijoClaseColumna + entero_a_texto(c) + "\"";
        if (r == 0 && !titulos) tabla += " width=\"" + entero_a_texto(col.Width) + "\"";
        if (existe_campo_en_lista(col.FieldName, campos))
          tabla += ">" + texto_celda(copia->FieldByName(col.FieldName).AsString()) + "</td>";
        else
          tabla += ">&nbsp;</td>";
      }
      tabla += "</tr>\r\n";
      copia->Next();
    }
  }
  tabla += "</Table>\r\n";

  // Style sheet: the header rule, then one rule per visible column.
  estilo += std::string(".") + kClaseCabecera + " {FONT-FAMILY: " + rejilla.TitleFont.Name +
            "; FONT-SIZE: " + entero_a_texto(rejilla.TitleFont.Size) + "pt;  COLOR: #" +
            color_a_html(rejilla.TitleFont.Color) + "; BACKGROUND: #" +
            color_a_html(rejilla.FixedColor) + ";}\r\n";
  for (int c : visibles) {
    const ui::Columna& col = rejilla.Columns[c];
    estilo += std::string(".") + kPrefijoClaseColumna + entero_a_texto(c) +
              " {FONT-FAMILY: " + col.Font.Name + "; FONT-SIZE: " + entero_a_texto(col.Font.Size) +
              "pt; TEXT-ALIGN: " + palabra_alineacion(col.Alignment) + "; COLOR: #" +
              color_a_html(col.Font.Color) + "; BACKGROUND: #" + color_a_html(col.Color) +
              ";}\r\n";
  }
}

void escribe_rejilla_html(const ui::DBGrid& rejilla, const std::string& archivo,
                          const std::string& titulo) {
  std::string estilo, tabla;
  convierte_dbgrid_a_html(rejilla, estilo, tabla);
  escribe_pagina_html(archivo, titulo, estilo, 1, tabla);
}
