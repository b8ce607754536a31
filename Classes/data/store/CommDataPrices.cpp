/*
 * Keeps two lists that are filled one record at a time, item prices by group and products sold for
 * cash, and answers lookups in them. Prices are searched by item id through one shared helper,
 * while products are addressed by their place in the list. The rubies, bonus and won price of a
 * product come from a fixed table under the same index, so products have to be added in the order
 * of that table.
 */
#include "data/CommData.h"

#include "data/store/Lookup.h"

namespace pomo {
namespace {

struct RubyPack {
    int rubies = 0;
    int bonus = 0;
    const char* priceInWon = "";
};

constexpr RubyPack kRubyPacks[]{
    {10, 0, "1,100"}, {50, 5, "5,500"}, {100, 20, "11,000"}, {300, 90, "33,000"}, {500, 200, "55,000"},
};

// An index outside the table, negative or too large, gives a pack of 0 rubies, 0 bonus and an
// empty price.
RubyPack rubyPack(int index)
{
    return index >= 0 && index < std::ssize(kRubyPacks) ? kRubyPacks[index] : RubyPack();
}

} // namespace

void CommData::serverAddPriceList(ItemGroup group, int posIdx, int id, int itemAmount, int price, int priceType,
                                  int discount)
{
    // Indexing creates the list of a group on first use. Records are appended without a check for
    // duplicates, and lookups take the first match, so the older of two records with the same id
    // holds.
    m_prices[group].push_back(Dictionary::of({
        {key::kPosIdx, posIdx},
        {key::kItemId, id},
        {key::kItemAmount, itemAmount},
        {key::kPrice, price},
        {key::kPriceType, priceType},
        {key::kDiscount, discount},
    }));
}

// A result of 0 can mean an unknown group, an unknown item or a stored 0; callers cannot tell
// these apart.
int CommData::priceField(ItemGroup group, int id, std::string_view key) const
{
    const auto list = m_prices.find(group);
    return list == m_prices.end() ? 0 : intOf(firstRecord(list->second, having(key::kItemId, id)), key);
}

int CommData::serverGetPriceWithItemId(ItemGroup group, int id) const
{
    return priceField(group, id, key::kPrice);
}

int CommData::serverGetDiscountWithItemId(ItemGroup group, int id) const
{
    return priceField(group, id, key::kDiscount);
}

int CommData::serverGetPriceTypeWithItemId(ItemGroup group, int id) const
{
    return priceField(group, id, key::kPriceType);
}

int CommData::serverGetPostIdxWithItemId(ItemGroup group, int id) const
{
    return priceField(group, id, key::kPosIdx);
}

void CommData::addProductId(int posIdx, std::string_view code, int discount, int point, int pointType, int price,
                            int priceType)
{
    m_products.push_back(Dictionary::of({
        {key::kPosIdx, posIdx},
        {key::kProductCode, code},
        {key::kDiscount, discount},
        {key::kPoint, point},
        {key::kPointType, pointType},
        {key::kPrice, price},
        {key::kPriceType, priceType},
    }));
}

std::string CommData::getProductId(int index) const
{
    return textOf(recordAt(m_products, index), key::kProductCode);
}

int CommData::getProductRubyValue(int index)
{
    return rubyPack(index).rubies;
}

int CommData::getProductBonusValue(int index)
{
    return rubyPack(index).bonus;
}

std::string CommData::getProductCashValue(int index) const
{
    if (isKorean())
        return rubyPack(index).priceInWon;
    // The stored price is in hundredths, so 499 is shown as "4.99". An index without a product
    // gives an empty text.
    const auto product = recordAt(m_products, index);
    return product ? fmt::format("{:.2f}", product->getInt(key::kPrice) / 100.0) : std::string();
}

} // namespace pomo
