// Reader of "**TERRENO".

#include "common/cpa_terreno.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace {

// Loads the soils of the project file into a table indexed from 1, soil by soil and stratum by
// stratum. Each line is split into words, and each word goes through a checked conversion whose
// message names the field and the soil. Both counts are range-checked before they drive a loop,
// since they index fixed tables. The lines are taken strictly in sequence, so a missing one shifts
// all that follow.
const std::string kBloqueTerreno = "**TERRENO";



}  // namespace

void lee_terreno(const std::string& archivo, int& num_terrenos, TTerrenosCpa& terrenos) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera(kBloqueTerreno, f, "ZIR.LOG");
  TCampos campos = separa_linea(f);
  int num = 0;
  lee_entero(campos[1], num, "Error al leer el número de terrenos a definir en **TERRENO");
  if (num < 0 || num > kMaxTerrenos)
    detiene_con_mensaje("Número de terrenos " + entero_a_texto(num) + " fuera de rango (0 a " +
                        entero_a_texto(kMaxTerrenos) + ") en **TERRENO");
  num_terrenos = num;

  for (int k = 1; k <= num; ++k) {
    const std::string en_terreno = " en el terreno " + entero_a_texto(k);
    const auto mensaje = [&](const char* campo) {
      return std::string("Error al leer el ") + campo + en_terreno;
    };
    terreno& t = terrenos[k];
    // Clears what an earlier read left, so strata beyond `estr` hold no old values.
    t = terreno{};
    campos = separa_linea(f);
    lee_real(campos[1], t.gamma, mensaje("gamma"));
    lee_real(campos[2], t.fi, mensaje("fi"));
    lee_real(campos[3], t.sadm, mensaje("sadm"));
    lee_real(campos[4], t.rzap, mensaje("rzap"));
    lee_real(campos[5], t.pt, mensaje("pt"));
    lee_real(campos[6], t.kv30, mensaje("kv30"));

    campos = separa_linea(f);
    // Read into a local and stored after the range check.
    int estr = 0;
    lee_entero(campos[1], estr, mensaje("estr"));
    if (estr < 0 || estr > kMaxEstratos)
      detiene_con_mensaje("Número de estratos " + entero_a_texto(estr) + " fuera de rango (0 a " +
                          entero_a_texto(kMaxEstratos) + ")" + en_terreno + " en **TERRENO");
    t.estr = estr;

    for (int j = 1; j <= estr; ++j) {
      const auto mensaje_estrato = [&](const char* campo) {
        return std::string("Error al leer el ") + campo + " " + entero_a_texto(j) + en_terreno;
      };
      campos = separa_linea(f);
      lee_real(campos[1], t.pot[j], mensaje_estrato("pot"));
      lee_real(campos[2], t.sfus[j], mensaje_estrato("sfus"));
      lee_real(campos[3], t.c[j], mensaje_estrato("c"));
      lee_real(campos[4], t.nh[j], mensaje_estrato("nh"));
      // With two strata, the fifth word is read on the second line only. With none, `spun` keeps
      // the 0 of the fresh entry.
      if (j == estr) lee_real(campos[5], t.spun, mensaje("spun"));
    }
  }
  comprueba_lectura_zir(kBloqueTerreno, archivo);
  f.cierra();
}
