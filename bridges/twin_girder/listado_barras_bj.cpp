#include "bridges/twin_girder/listado_barras_bj.hpp"

#include <cctype>
#include <charconv>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/ruta.hpp"

namespace {

// The label of a row: its first field when that is a whole number.
bool etiqueta_fila(const std::string& campo, int& etiqueta) {
  if (campo.empty()) return false;
  for (const char c : campo)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const auto r = std::from_chars(campo.data(), campo.data() + campo.size(), etiqueta);
  return r.ec == std::errc();
}

}  // namespace

void ListadoBarrasBJ::lee(const std::string& archivo) {
  archivo_ = archivo;
  filas_.clear();
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;
  bool en_filas = false;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (!en_filas) {
      en_filas = linea.find("[LISTADO DE BARRAS]") != std::string::npos;
      continue;
    }
    TCampos campos;
    int n = 0;
    separa_campos(linea, ' ', n, campos);
    int etiqueta = 0;
    if (n < 2 || !etiqueta_fila(campos[1], etiqueta)) continue;
    BarraListadoBJ barra;
    barra.numero = campos[2];
    for (int k = 1; k <= 6; ++k) {
      bool ok = false;
      lee_real_flag(campos[k + 2], barra.puntos[k], ok);
    }
    filas_.try_emplace(etiqueta, std::move(barra));
  }
  f.cierra();
}

void ListadoBarrasBJ::lee_modelo(const std::string& archivo) {
  lee(archivo);
  if (filas_.empty())
    detiene_con_mensaje("No se encuentran las barras del modelo en archivo " +
                        ruta_pantalla(archivo));
}

const BarraListadoBJ* ListadoBarrasBJ::busca(int etiqueta) const {
  const auto it = filas_.find(etiqueta);
  return it == filas_.end() ? nullptr : &it->second;
}

const BarraListadoBJ* ListadoBarrasBJ::busca_avisando(int etiqueta) const {
  const BarraListadoBJ* b = busca(etiqueta);
  if (b == nullptr) avisa_barra_ausente_bj(archivo_, etiqueta);
  return b;
}

void avisa_barra_ausente_bj(const std::string& archivo, int etiqueta) {
  muestra_mensaje("No se encuentra la barra " + std::to_string(etiqueta) +
                  " en el listado de barras " + ruta_pantalla(archivo));
}
