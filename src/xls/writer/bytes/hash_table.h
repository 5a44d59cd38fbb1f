#pragma once

#include <QByteArray>
#include <QString>
#include <deque>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "xls/writer/bytes/arena.h"

namespace ledgerbox::xls {

// A chained hash table from a QString or a QByteArray to a number. An entry stays where it is until removed.
template <typename Key, typename Value>
class HashTable {
public:
    struct Entry {
        Key key;
        Value value{};
        quint32 hash = 0;
        Entry* next = nullptr;
    };

    HashTable() = default;
    HashTable(const HashTable&) = delete;
    HashTable& operator=(const HashTable&) = delete;

    // Over the key's bytes in memory, which for a text are its UTF-16.
    static quint32 of_hash(const Key& key) {
        quint32 hash = 0;
        for (std::byte byte : std::as_bytes(std::span(key.constData(), key.size())))
            hash = hash * 33 + quint8(byte);
        return hash + hash / 32;
    }

    const Entry* of_find_entry(const Key& key) const { return link_of(buckets_, key, of_hash(key)); }
    bool of_exists(const Key& key) const { return of_find_entry(key) != nullptr; }

    // A new entry has the value 0.
    Entry& of_find_or_add(const Key& key) {
        if (count_ >= of_bucket_count()) of_rehash(1);
        const quint32 hash = of_hash(key);
        Link& link = link_of(buckets_, key, hash);
        if (!link) {
            link = spare_ ? unlink(spare_) : &entries_.emplace_back();
            *link = {.key = key, .hash = hash};
            ++count_;
        }
        return *link;
    }

    void of_remove(const Key& key) {
        Link& link = link_of(buckets_, key, of_hash(key));
        if (!link) return;
        push(spare_, unlink(link));
        --count_;
    }

    std::optional<Value> of_get_long(const Key& key) const {
        const Entry* entry = of_find_entry(key);
        return entry ? std::optional(entry->value) : std::nullopt;
    }
    void of_set_long(const Key& key, Value value) { of_find_or_add(key).value = value; }

    std::vector<Key> of_get_keys() const {
        std::vector<Key> keys;
        for (Link head : buckets_)
            for (Link entry = head; entry; entry = entry->next) keys.push_back(entry->key);
        return keys;
    }

    qsizetype of_bucket_count() const { return qsizetype(buckets_.size()); }
    // A negative limit is none. A table at its limit goes on with longer chains.
    void of_set_max_bucket_count(qsizetype limit) {
        max_buckets_ = limit < 0 ? -1 : std::max(limit, of_bucket_count());
    }

    // Doubles the buckets `exponent` times. Returns -1, and changes nothing, when that would pass the limit.
    int of_rehash(int exponent) {
        if (exponent < 1 || exponent > 30) return -1;
        const qsizetype wanted = of_bucket_count() << exponent;
        if (max_buckets_ >= 0 && wanted > max_buckets_) return -1;
        for (Link& head : std::exchange(buckets_, std::vector<Link>(wanted))) {
            while (head) {
                Link entry = unlink(head);
                push(bucket_of(buckets_, entry->hash), entry);
            }
        }
        return 1;
    }

    // Doubles the buckets until there are at least `count`.
    int of_grow(int count) {
        int exponent = 0;
        while ((of_bucket_count() << exponent) < count) ++exponent;
        return exponent == 0 ? 1 : of_rehash(exponent);
    }

private:
    using Link = Entry*;

    // An odd divisor lets the high bits of the hash count too.
    static auto& bucket_of(auto& buckets, quint32 hash) { return buckets[hash % (buckets.size() - 1)]; }

    // The link that holds the key, or else the empty one at the end of its chain.
    static auto& link_of(auto& buckets, const Key& key, quint32 hash) {
        auto* link = &bucket_of(buckets, hash);
        while (*link && ((*link)->hash != hash || (*link)->key != key)) link = &(*link)->next;
        return *link;
    }

    static Link unlink(Link& link) { return std::exchange(link, link->next); }
    static void push(Link& head, Link entry) { entry->next = std::exchange(head, entry); }

    Arena arena_;
    std::pmr::deque<Entry> entries_{&arena_};
    Link spare_ = nullptr;  // removed entries, to be used again
    std::vector<Link> buckets_ = std::vector<Link>(16);
    qsizetype count_ = 0;
    qsizetype max_buckets_ = -1;
};

using n_cst_hash_long = HashTable<QString, qint32>;
using n_cst_unicode_hash_long = HashTable<QByteArray, quint32>;

}  // namespace ledgerbox::xls
